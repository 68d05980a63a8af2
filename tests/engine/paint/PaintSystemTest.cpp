#include "engine/paint/PaintSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "PaintScene.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "support/World.h"

namespace engine::testing {
namespace {

struct Previews : ::testing::Test {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  DecalPainter& painter = decal();

  static DecalPainter& decal() {
    auto& p = SceneObject::create("painter").addComponent<DecalPainter>();
    p.texture = filledTexture(1, 1, kRed);
    p.radius = 0.25f;
    return p;
  }
  // A request at (x, y) on the front face.
  void at(float x, float y, bool preview, Painter* by = nullptr) {
    (by ? *by : painter).handleHitPoint(preview, 0, 1, 0, {x, y, -1}, identityRotation());
  }
  Color texel(int x, int y) const { return part.paint->texture()->getPixel(x, y); }
};

TEST_F(Previews, APreviewShowsUntilThePaintersNextRequestAndNeverAccumulates) {
  at(-0.5f, -0.5f, true);
  EXPECT_TRUE(part.paint->previewShowing());
  EXPECT_EQ(texel(8, 8), kRed);
  EXPECT_EQ(part.paint->stampCount(), 0);

  at(0.5f, 0.5f, true);  // the first one goes
  EXPECT_EQ(texel(8, 8), kBase);
  EXPECT_EQ(texel(24, 24), kRed);

  for (int i = 0; i < 20; ++i) at(-0.5f + 0.05f * i, 0, true);  // a drag across the face
  Changed c = changedTexels(*part.paint);
  EXPECT_EQ(c.count, 64);  // one 8 x 8 decal, the last one

  at(0, 0.5f, false);  // the paste replaces the preview
  EXPECT_FALSE(part.paint->previewShowing());
  EXPECT_EQ(part.paint->stampCount(), 1);
  c = changedTexels(*part.paint);
  EXPECT_EQ(c.count, 64);
  EXPECT_EQ(c.x0, 12);
  EXPECT_EQ(c.y0, 20);

  auto& sphere = SceneObject::create("sphere").addComponent<SpherePainter>();
  sphere.radius = 0.25f;
  sphere.color = kGreen;
  sphere.handleHitPoint(true, 0, 1, 0, {0, 0.4f, -1}, identityRotation());  // over the paste
  EXPECT_EQ(texel(16, 22), kGreen);
  w.frame();
  EXPECT_EQ(texel(16, 22), kRed);  // the paste shows again where the preview was
  EXPECT_EQ(changedTexels(*part.paint).count, 64);
}

TEST_F(Previews, AMissedRequestStillRemovesThePreviousPreview) {
  at(0, 0, true);
  painter.handleHitPoint(true, 0, 1, 0, {50, 0, -1}, identityRotation());  // reaches nothing
  EXPECT_FALSE(part.paint->previewShowing());
  EXPECT_EQ(changedTexels(*part.paint).count, 0);
}

// Previews each frame in update, as a drag does, and notes what late update sees.
class Dragger : public Component {
  ENGINE_TYPE(Dragger, Component)
 public:
  std::function<void()> request;
  std::function<void()> note;
  void update() override {
    if (request) request();
  }
  void lateUpdate() override {
    if (note) note();
  }
};

TEST_F(Previews, APreviewLastsForTheFrameItWasRequestedIn) {
  auto& drag = SceneObject::create("drag").addComponent<Dragger>();
  bool seen = false;
  drag.request = [&] { at(0, 0, true); };
  drag.note = [&] { seen = texel(16, 16) == kRed; };
  w.frame();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(part.paint->previewShowing());  // gone after the frame
  EXPECT_EQ(changedTexels(*part.paint).count, 0);

  drag.request = nullptr;  // the pointer left the surface: nothing lingers
  w.frames(2);
  EXPECT_FALSE(seen);
}

TEST_F(Previews, EachPainterRemovesOnlyItsOwnPreview) {
  auto& other = SceneObject::create("sphere").addComponent<SpherePainter>();
  other.radius = 0.25f;
  other.color = kGreen;
  at(-0.5f, 0, true);
  at(0.5f, 0, true, &other);
  EXPECT_EQ(texel(8, 16), kRed);
  EXPECT_EQ(texel(24, 16), kGreen);
  at(-0.5f, 0.5f, true);
  EXPECT_EQ(texel(8, 16), kBase);
  EXPECT_EQ(texel(24, 16), kGreen);
  EXPECT_EQ(texel(8, 24), kRed);
}

TEST_F(Previews, AStampGoesOnEveryPaintableItReaches) {
  Part second = paintableBox("second", {0, 0, 0.2f});  // the point is 0.2 outside its bounds
  EXPECT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0, 0, -1}, identityRotation()), 2);
  EXPECT_EQ(part.paint->stampCount(), 1);
  EXPECT_EQ(second.paint->stampCount(), 1);
  EXPECT_EQ(second.paint->texture()->getPixel(16, 16), kRed);
}

}  // namespace
}  // namespace engine::testing

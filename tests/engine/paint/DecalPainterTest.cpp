#include "engine/paint/DecalPainter.h"

#include <gtest/gtest.h>

#include "PaintScene.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(DecalPainter, APermanentDecalPaintsThePictureUnderTheHitPointAndNothingElse) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = decalPicture();
  painter.radius = 0.25f;  // 8 x 8 texels on a face

  // The front face's middle, looking into it along +z.
  EXPECT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0, 0, -1}, identityRotation()), 1);

  auto t = part.paint->texture();
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const bool under = x >= 12 && x < 20 && y >= 12 && y < 20;
      const Color want = !under ? kBase : (x < 16 && y < 16 ? kGreen : kRed);
      ASSERT_EQ(t->getPixel(x, y), want) << "texel " << x << ", " << y;
    }
  EXPECT_EQ(part.paint->stampCount(), 1);
  EXPECT_FALSE(part.paint->previewShowing());
  EXPECT_EQ(part.original->getPixel(16, 16), kBase);  // the original is left alone

  w.frames(3);  // permanent paint outlives frames
  EXPECT_EQ(t->getPixel(16, 16), kRed);
  EXPECT_EQ(t->drawnPixels().get(16, 16), kRed);  // uploaded for drawing too
}

TEST(DecalPainter, TintOpacityAndPressureScaleThePicture) {
  World w;
  Part part = paintableBox("part", {0, 0, 0}, Vector3(1.0f), identityRotation(), Color::white());
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = filledTexture(1, 1, Color::white());
  painter.radius = 0.25f;
  painter.color = {0, 0, 0, 1};
  painter.opacity = 0.5f;
  painter.handleHitPoint(false, 0, 0.5f, 0, {0, 0, -1}, identityRotation());
  const Color c = part.paint->texture()->getPixel(16, 16);  // black at a quarter over white
  EXPECT_NEAR(c.r, 0.75f, 1.0f / 255);
  EXPECT_NEAR(c.g, 0.75f, 1.0f / 255);
  EXPECT_EQ(c.a, 1.0f);
}

}  // namespace
}  // namespace engine::testing

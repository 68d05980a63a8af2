/*
 * Checks that a paintable texture takes over a material slot while it is active and gives it back
 * afterwards. Activation copies the slot's texture, scaled to width x height, into a texture of
 * its own and shows that on the renderer's own material; deactivation puts the original back and
 * drops the stamps. Paint arrives through a DecalPainter, which finds its targets by world
 * position and not by reference, so boxes in the same place are painted together. Objects are
 * built inactive or switched off and on again, because the material is read at activation.
 */
#include "engine/paint/PaintableTexture.h"

#include <gtest/gtest.h>

#include <functional>

#include "PaintScene.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/RenderSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// The single red texel makes the decal solid red. A radius of 0.25 gives a square 0.5 units wide,
// which is 8 texels at 16 per unit, so a whole decal on an unscaled box changes 64 texels.
DecalPainter& redDecal() {
  auto& p = SceneObject::create("painter").addComponent<DecalPainter>();
  p.texture = filledTexture(1, 1, kRed);
  p.radius = 0.25f;
  return p;
}

// The point lies on the front face at z = -1 and centres the decal on texel ((x + 1) * 16, (y + 1)
// * 16): x = -0.5 gives 8, so columns 4 to 11 are painted.
void paste(DecalPainter& p, float x, float y) {
  p.handleHitPoint(false, 0, 1, 0, {x, y, -1}, identityRotation());
}

TEST(PaintableTexture, StartsAsTheOriginalScaledToItsSizeOrWhiteWithoutOne) {
  World w;
  auto& o = SceneObject::create("part");
  // Kept inactive until both paintables have their slot and size, so that activation works from
  // the finished settings.
  o.setActive(false);
  o.addComponent<MeshFilter>().mesh = Mesh::create("m");
  auto& renderer = o.addComponent<MeshRenderer>();
  auto halves = Texture2D::create(4, 2);  // left half green, right half red
  // Both rows are the same, so scaling 2 rows to 3 cannot change a colour, while each of the 4
  // columns becomes 2: the border between green and red moves from x = 2 to x = 4.
  halves->setPixels({kGreen, kGreen, kRed, kRed, kGreen, kGreen, kRed, kRed});
  halves->apply();
  renderer.material()->setMainTexture(halves);
  auto& main = o.addComponent<PaintableTexture>();
  main.width = 8;
  main.height = 3;
  auto& detail = o.addComponent<PaintableTexture>();
  detail.slot = "_DetailTex";  // nothing there
  detail.width = detail.height = 2;
  o.setActive(true);

  auto t = main.texture();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 8);
  EXPECT_EQ(t->height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(t->getPixel(x, y), x < 4 ? kGreen : kRed);
  EXPECT_TRUE(main.original() == halves);
  EXPECT_EQ(detail.texture()->getPixels(), std::vector<Color>(4, Color::white()));
  // An empty slot still gets a paint texture, a white one, but there is no original to report.
  EXPECT_FALSE(detail.original());
}

TEST(PaintableTexture, PaintShowsThroughTheRenderersOwnMaterialOnly) {
  World w;
  Part left = paintableBox("left", {0, 0, 0});
  Part right = paintableBox("right", {0, 0, 0});
  // The right box was activated on its own material, so its paint must be taken down and built
  // again to start from the material it now shares.
  right.renderer->setSharedMaterial(left.shared);  // both drew the same material
  right.paint->deactivate();
  right.paint->activate();
  // One paste is enough for both boxes, as they stand in the same place.
  paste(redDecal(), 0, 0);

  EXPECT_TRUE(left.renderer->material()->mainTexture() == left.paint->texture());
  EXPECT_TRUE(right.renderer->material()->mainTexture() == right.paint->texture());
  EXPECT_FALSE(left.paint->texture() == right.paint->texture());
  EXPECT_TRUE(left.shared->mainTexture() == left.original);  // the shared one is untouched
  EXPECT_EQ(left.paint->texture()->getPixel(16, 16), kRed);
  EXPECT_EQ(right.paint->texture()->getPixel(16, 16), kRed);
  EXPECT_EQ(left.original->getPixel(16, 16), kBase);
}

TEST(PaintableTexture, ResetRestoresTheOriginal) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto& painter = redDecal();
  // Taken before any paint, so the comparison after the reset covers the whole texture and not
  // just the texels under the decals.
  const auto original = part.paint->texture()->getPixels();
  paste(painter, -0.5f, 0);
  paste(painter, 0.5f, 0);
  // A preview on top of the two pastes, so that the reset has both kinds of paint to clear; the
  // preview does not add to the stamp count.
  painter.handleHitPoint(true, 0, 1, 0, {0, 0.5f, -1}, identityRotation());
  ASSERT_EQ(part.paint->stampCount(), 2);

  part.paint->reset();
  EXPECT_EQ(part.paint->texture()->getPixels(), original);
  EXPECT_EQ(part.paint->stampCount(), 0);
  EXPECT_FALSE(part.paint->previewShowing());
  paste(painter, 0, 0);  // still paintable
  EXPECT_EQ(changedTexels(*part.paint).count, 64);
}

// The three ways of switching off and on must end the same: nothing to paint while off, then a
// fresh start from whatever the material shows at that moment.
TEST(PaintableTexture, RebuildTakesTheCurrentMaterialAndDropsTheStamps) {
  struct Row {
    const char* name;
    std::function<void(Part&)> off, on;
  };
  const Row rows[] = {
      {"deactivate, activate",
       [](Part& p) {
         p.paint->setEnabled(true);  // as the hero does: enable, deactivate, activate
         p.paint->deactivate();
       },
       [](Part& p) { p.paint->activate(); }},
      {"disable, enable", [](Part& p) { p.paint->setEnabled(false); },
       [](Part& p) { p.paint->setEnabled(true); }},
      {"object off, on", [](Part& p) { p.object->setActive(false); },
       [](Part& p) { p.object->setActive(true); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    Part part = paintableBox("part", {0, 0, 0});
    auto& painter = redDecal();
    paste(painter, 0, 0);
    // This reference keeps the old paint texture alive after the component lets go of it, so its
    // pixels can still be read below.
    Ref<Texture2D> before = part.paint->texture();

    row.off(part);
    EXPECT_FALSE(part.paint->activated());
    EXPECT_FALSE(part.paint->texture());
    Ref<Material> material = part.renderer->material();
    EXPECT_TRUE(material->mainTexture() == part.original);  // the original is back
    paste(painter, 0, 0);                                   // nothing to paint while off
    EXPECT_EQ(before->getPixel(16, 16), kRed);

    auto green = filledTexture(kSide, kSide, kGreen);  // the material changes meanwhile
    // Set while the paint is off, so the material's new texture, not the one from the first
    // activation, must become the original.
    material->setMainTexture(green);
    row.on(part);
    ASSERT_TRUE(part.paint->activated());
    EXPECT_TRUE(part.paint->original() == green);
    EXPECT_TRUE(material->mainTexture() == part.paint->texture());
    EXPECT_EQ(part.paint->stampCount(), 0);
    EXPECT_EQ(changedTexels(*part.paint, kGreen).count, 0);  // the old stamp is gone
    paste(painter, 0, 0);
    EXPECT_EQ(changedTexels(*part.paint, kGreen).count, 64);

    // Drops the test's own reference before the frame runs; otherwise it would keep the texture in
    // use.
    before = {};
    w.frame();  // the old paint texture is freed once nothing refers to it
  }
}

// Each row spoils one condition of activation. Bad widths are paired with a good height of 16, so
// the width alone is the reason for the refusal.
TEST(PaintableTexture, ActivationThatCannotHappenLogsOneLineAndLeavesTheMaterial) {
  struct Row {
    const char* name;
    bool renderer;
    int width;
    const char* line;
  };
  const Row rows[] = {
      {"no renderer", false, 16, "part (PaintableTexture): no renderer on the object"},
      {"zero size", true, 0, "a paint texture of 0 x 16 pixels cannot be made"},
      {"too large", true, 9000, "a paint texture of 9000 x 16 pixels cannot be made"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    auto& o = SceneObject::create("part");
    o.setActive(false);
    MeshRenderer* renderer = row.renderer ? &o.addComponent<MeshRenderer>() : nullptr;
    auto& paint = o.addComponent<PaintableTexture>();
    paint.width = row.width;
    paint.height = 16;
    o.setActive(true);
    EXPECT_FALSE(paint.activated());
    EXPECT_FALSE(paint.texture());
    EXPECT_EQ(w.console().count(row.line), 1);
    // The total is checked as well as the expected line, so a second message with other words
    // would fail the test.
    EXPECT_EQ(w.console().lines().size(), 1u);
    if (renderer) EXPECT_FALSE(renderer->material()->mainTexture());
  }
}

}  // namespace
}  // namespace engine::testing

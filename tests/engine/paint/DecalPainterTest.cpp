#include "engine/paint/DecalPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "PaintScene.h"
#include "engine/render/Shapes.h"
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

TEST(DecalPainter, TheScaleSizesThePictureAndMustBePositive) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = filledTexture(1, 1, kRed);
  painter.radius = 0.5f;
  painter.scale = 0.25f;  // 0.25 across: 4 x 4 texels
  EXPECT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0, 0, -1}, identityRotation()), 1);
  const Changed c = changedTexels(*part.paint);
  EXPECT_EQ(c.count, 16);
  EXPECT_EQ(c.x0, 14);
  EXPECT_EQ(c.y0, 14);
  for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    painter.scale = bad;
    EXPECT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0.5f, 0.5f, -1}, identityRotation()), 0);
  }
  EXPECT_EQ(w.console().count("the decal scale must be a positive number"), 1);
  EXPECT_EQ(changedTexels(*part.paint).count, 16);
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

// The texel of a 128 x 64 paint of shapes::sphere that shows the surface point at `p`.
std::pair<int, int> sphereTexel(const Vector3& p) {
  const float pi = std::numbers::pi_v<float>;
  float u = std::atan2(-p.x, p.z) / (2 * pi);
  if (u < 0) u += 1;
  const float v = std::asin(std::clamp(p.y / glm::length(p), -1.0f, 1.0f)) / pi + 0.5f;
  return {static_cast<int>(u * 128), static_cast<int>(v * 64)};
}

TEST(DecalPainter, ADecalWrapsOverACurvedSurfaceWhereItWasDroppedUprightAndAtItsSize) {
  World w;
  Part part = paintableBox("ball", {0, 0, 0});
  part.mesh->deactivate();
  part.paint->deactivate();
  part.filter->mesh = shapes::sphere(1, 48, 24).toMesh("ball");
  part.paint->width = 128;
  part.paint->height = 64;
  part.mesh->activate();
  part.paint->activate();
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = decalPicture();  // green bottom-left, red elsewhere
  painter.radius = 0.5f;
  // Dropped on the ball's front, looking into it along +z.
  ASSERT_EQ(painter.handleHitPoint(false, 0, 1, 0, {0, 0, -1}, identityRotation()), 1);
  auto t = part.paint->texture();
  auto at = [&](float x, float y) {
    const Vector3 p(x, y, -std::sqrt(1 - x * x - y * y));
    const auto [tx, ty] = sphereTexel(p);
    return t->getPixel(tx, ty);
  };
  EXPECT_EQ(at(-0.25f, -0.25f), kGreen);  // the picture's bottom left, seen from the front
  EXPECT_EQ(at(0.25f, 0.25f), kRed);
  EXPECT_EQ(at(0.25f, -0.25f), kRed);
  EXPECT_EQ(at(0.45f, 0.45f), kRed);     // near its corner, where the ball curves away
  EXPECT_EQ(at(-0.45f, -0.1f), kGreen);  // its left edge
  EXPECT_EQ(at(0.56f, 0), kBase);       // past its edge
  EXPECT_EQ(at(0, 0.56f), kBase);
  EXPECT_EQ(t->getPixel(sphereTexel({0, 0, 1}).first, 32), kBase);  // the back stays clean
  // Everything painted lies under the picture: within its square across x and y.
  int painted = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      if (t->getPixel(x, y) == kBase) continue;
      ++painted;
      const float a = (x + 0.5f) / 128 * 2 * std::numbers::pi_v<float>;
      const float b = ((y + 0.5f) / 64 - 0.5f) * std::numbers::pi_v<float>;
      const Vector3 p(-std::cos(b) * std::sin(a), std::sin(b), std::cos(b) * std::cos(a));
      ASSERT_LT(p.z, 0) << x << ", " << y;
      ASSERT_LE(std::fabs(p.x), 0.5f + 0.06f) << x << ", " << y;
      ASSERT_LE(std::fabs(p.y), 0.5f + 0.06f) << x << ", " << y;
    }
  EXPECT_GT(painted, 50);
}

TEST(DecalPainter, APreviewIsUploadedInPlaceAndLeavesTheRestAsItWas) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = filledTexture(1, 1, kRed);
  painter.radius = 0.25f;
  painter.handleHitPoint(false, 0, 1, 0, {-0.5f, 0, -1}, identityRotation());  // for good
  auto t = part.paint->texture();
  const PixelBuffer* drawn = &t->drawnPixels();
  const std::vector<Color> before = t->getPixels();
  for (float x : {0.0f, 0.25f, 0.5f}) {  // a drag: one preview a frame
    painter.handleHitPoint(true, 0, 1, 0, {x, 0.5f, -1}, identityRotation());
    EXPECT_EQ(&t->drawnPixels(), drawn);  // the same image, written in place
    EXPECT_EQ(changedTexels(*part.paint).count, 64 + 64);
    EXPECT_EQ(t->drawnPixels().get(static_cast<int>(16 + x * 16), 24), kRed);
  }
  w.frame();  // the preview goes at the end of the frame
  EXPECT_EQ(t->getPixels(), before);
  EXPECT_EQ(t->drawnPixels().get(24, 24), kBase);
  EXPECT_EQ(t->drawnPixels().get(8, 16), kRed);  // the permanent stamp stays
}

}  // namespace
}  // namespace engine::testing

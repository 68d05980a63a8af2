#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderScene.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"
#include "support/World.h"

namespace engine::testing {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite = Color::white();

// 4 x 4 texels: red bottom-left, green bottom-right, blue top-left, white top-right.
Ref<Texture2D> quadrants(float alpha = 1) {
  std::vector<Color> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      Color c = y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
      c.a = alpha;
      px.push_back(c);
    }
  return textureOf(4, 4, px);
}

// A 2 x 2 x 2 box at the origin showing `texture` in "_MainTex".
MeshRenderer& texturedBox(const Ref<Texture2D>& texture, const Vector3& euler = Vector3(0.0f),
                          const Color& tint = kWhite) {
  auto& r = boxAt({0, 0, 0}, {2, 2, 2}, tint);
  r.transform().localRotation = engine::euler(euler);
  r.sharedMaterial()->setMainTexture(texture);
  return r;
}

// A 64 x 64 orthographic view of [-2, 2]: the box's front face covers pixels 16..48.
class MeshView : public ::testing::Test {
 protected:
  MeshView() : target(RenderTexture::create(64, 64)), camera(orthoCamera(target, 2)) {}
  World w;
  Ref<RenderTexture> target;
  Camera& camera;
};

TEST_F(MeshView, TheFaceTurnedToTheCameraShowsTheTextureUprightAndTinted) {
  struct Row {
    const char* what;
    Vector3 euler;
    Color tint;
    Color bottomLeft, bottomRight, topLeft, topRight;
  } rows[] = {
      {"front face (x, y)", {0, 0, 0}, kWhite, kRed, kGreen, kBlue, kWhite},
      {"side face (z, y), turned a quarter", {0, 90, 0}, kWhite, kRed, kGreen, kBlue, kWhite},
      {"top face (x, z), tipped towards the camera",
       {-90, 0, 0},
       kWhite,
       kRed,
       kGreen,
       kBlue,
       kWhite},
      {"tinted", {0, 0, 0}, {1, 0, 1, 1}, kRed, {0, 0, 0, 1}, kBlue, {1, 0, 1, 1}},
  };
  for (const auto& row : rows) {
    auto& box = texturedBox(quadrants(), row.euler, row.tint);
    w.frame();
    EXPECT_EQ(pixelOf(target, 20, 20), row.bottomLeft) << row.what;
    EXPECT_EQ(pixelOf(target, 44, 20), row.bottomRight) << row.what;
    EXPECT_EQ(pixelOf(target, 20, 44), row.topLeft) << row.what;
    EXPECT_EQ(pixelOf(target, 44, 44), row.topRight) << row.what;
    EXPECT_EQ(pixelOf(target, 12, 32), Color::clear()) << row.what;  // beside the box
    EXPECT_EQ(pixelOf(target, 32, 50), Color::clear()) << row.what;
    destroy(box.gameObject());
    w.frame();
  }
}

// The pixels covered, each showing a half-transparent texel exactly once; -1 when one does not.
int halfCovered(const Ref<RenderTexture>& target) {
  int covered = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float a = pixelOf(target, x, y).a;
      if (a == 0) continue;
      ++covered;
      if (std::fabs(a - 0.5f) > 1.0f / 255) {
        ADD_FAILURE() << "alpha " << a << " at " << x << "," << y;
        return -1;
      }
    }
  return covered;
}

TEST_F(MeshView, OnlyTheFacesTurnedToTheCameraAreDrawnEachOnce) {
  // Half-transparent texels show any face drawn twice, or a back face drawn behind a front one.
  auto& box = texturedBox(quadrants(0.5f), {20, 35, 0});
  w.frame();
  EXPECT_GT(halfCovered(target), 32 * 32);  // more than the front face alone: three faces show

  camera.orthographic = false;  // the same in perspective, seen from close by
  camera.transform().localPosition = {0, 0, -4};
  box.transform().localRotation = engine::euler({0, 45, 0});
  w.frame();
  EXPECT_GT(halfCovered(target), 0);
}

// A box that can be painted, as a hero's part is: collider, paintable mesh and texture.
MeshRenderer& paintableBox(const Color& base) {
  auto& r = texturedBox(textureOf(1, 1, {base}));
  r.gameObject().addComponent<BoxCollider>().size = Vector3(2.0f);
  r.gameObject().addComponent<PaintableMesh>();
  r.gameObject().addComponent<PaintableTexture>();
  return r;
}

std::vector<std::uint8_t> snapshot(World& w, const Ref<RenderTexture>& target) {
  w.frame();
  const PixelBuffer& p = target->drawnPixels();
  return encodePng(p.width(), p.height(), p.toRgba8TopDown());
}

TEST_F(MeshView, PaintReachesTheSnapshotAndDifferentPaintGivesADifferentOne) {
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  painter.texture = textureOf(1, 1, {kRed});
  painter.radius = 0.5f;  // a quarter of the face across: 8 pixels of the view
  auto& a = paintableBox(kBlue);
  auto& b = paintableBox(kBlue);
  b.gameObject().setActive(false);
  const auto blank = snapshot(w, target);
  a.gameObject().setActive(false);
  b.gameObject().setActive(true);
  EXPECT_EQ(snapshot(w, target), blank);  // the same hero unpainted: the same picture

  painter.handleHitPoint(false, 0, 1, 0, {0.5f, 0, -1}, identityRotation());  // b only
  const auto paintedB = snapshot(w, target);
  EXPECT_EQ(pixelOf(target, 40, 32), kRed);
  EXPECT_EQ(pixelOf(target, 24, 32), kBlue);
  EXPECT_NE(paintedB, blank);

  b.gameObject().setActive(false);
  a.gameObject().setActive(true);
  painter.handleHitPoint(false, 0, 1, 0, {-0.5f, 0, -1}, identityRotation());  // a only
  const auto paintedA = snapshot(w, target);
  EXPECT_EQ(pixelOf(target, 24, 32), kRed);
  EXPECT_EQ(pixelOf(target, 40, 32), kBlue);
  EXPECT_NE(paintedA, paintedB);
}

}  // namespace
}  // namespace engine::testing

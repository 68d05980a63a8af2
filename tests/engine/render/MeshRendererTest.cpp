#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderScene.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableMesh.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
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

// 12 x 8 texels, the box's 3 x 2 grid of faces (shapes::box): the face in cell (cx, cy)
// shows the quadrants, the others black.
Ref<Texture2D> quadrantsIn(int cx, int cy) {
  const auto all = quadrants()->getPixels();
  std::vector<Color> px(12 * 8, Color::black());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) px[(cy * 4 + y) * 12 + cx * 4 + x] = all[y * 4 + x];
  return textureOf(12, 8, px);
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

TEST_F(MeshView, TheFaceTurnedToTheCameraShowsItsCellOfTheTextureUprightAndTinted) {
  struct Row {
    const char* what;
    Vector3 euler;
    int cellX, cellY;
    Color tint;
    Color bottomLeft, bottomRight, topLeft, topRight;
  } rows[] = {
      {"front face", {0, 0, 0}, 0, 0, kWhite, kRed, kGreen, kBlue, kWhite},
      {"right face, turned a quarter", {0, 90, 0}, 1, 0, kWhite, kRed, kGreen, kBlue, kWhite},
      {"back face, turned a half", {0, 180, 0}, 2, 0, kWhite, kRed, kGreen, kBlue, kWhite},
      {"left face", {0, -90, 0}, 0, 1, kWhite, kRed, kGreen, kBlue, kWhite},
      {"top face, tipped towards the camera", {-90, 0, 0}, 1, 1, kWhite, kRed, kGreen, kBlue,
       kWhite},
      {"bottom face", {90, 0, 0}, 2, 1, kWhite, kRed, kGreen, kBlue, kWhite},
      {"tinted", {0, 0, 0}, 0, 0, {1, 0, 1, 1}, kRed, {0, 0, 0, 1}, kBlue, {1, 0, 1, 1}},
  };
  for (const auto& row : rows) {
    auto& box = texturedBox(quadrantsIn(row.cellX, row.cellY), row.euler, row.tint);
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

TEST_F(MeshView, TheLightShadesLitSurfacesByTheirTurnToItOverTheAmbient) {
  auto& box = boxAt({0, 0, 0}, {2, 2, 2}, kWhite);
  w.frame();
  EXPECT_EQ(pixelOf(target, 32, 32), kWhite);  // no light: unlit
  auto& light = SceneObject::create("light").addComponent<Light>();
  const Color ambient = Engine::current().service<RenderSystem>().ambientLight;
  struct Row {
    const char* what;
    Vector3 shines;  // where the light travels
    float intensity;
    const char* shader;
    Color front;
  } rows[] = {
      {"head on", {0, 0, 1}, 1, "Standard", kWhite},
      {"head on, dimmer", {0, 0, 1}, 0.25f, "Standard", ambient + Color(0.25f, 0.25f, 0.25f, 0)},
      {"from the side", {-1, 0, 0}, 1, "Standard", ambient},
      {"from behind", {0, 0, -1}, 1, "Standard", ambient},
      {"unlit shader", {0, 0, -1}, 1, "Sprites/Default", kWhite},
  };
  for (const auto& row : rows) {
    light.transform().localRotation = lookRotation(row.shines);
    light.intensity = row.intensity;
    box.material()->shader = Shader::find(row.shader);
    w.frame();
    const Color c = pixelOf(target, 32, 32);
    EXPECT_NEAR(c.r, std::min(1.0f, row.front.r), 1.0f / 255) << row.what;
    EXPECT_NEAR(c.b, std::min(1.0f, row.front.b), 1.0f / 255) << row.what;
  }
  // A ball lit head on: brightest in the middle, darker towards the rim.
  destroy(box.gameObject());
  auto& ball = boxAt({0, 0, 0}, {1, 1, 1}, kWhite);
  ball.getComponent<MeshFilter>()->mesh = shapes::sphere(1.5f).toMesh("ball");
  light.transform().localRotation = lookRotation({0, 0, 1});
  light.intensity = 0.5f;
  w.frame();
  EXPECT_GT(pixelOf(target, 32, 32).r, pixelOf(target, 32 + 20, 32).r);
  EXPECT_GT(pixelOf(target, 32 + 20, 32).r, ambient.r);
}

TEST_F(MeshView, DepthDecidesWhereOpaqueSurfacesCross) {
  // A red slab and a green one crossing it at a slant: each shows where it is nearer.
  boxAt({0, 0, 0}, {2, 2, 0.2f}, kRed);
  auto& slant = boxAt({0, 0, 0}, {2, 1, 0.2f}, kGreen);
  slant.transform().localRotation = engine::euler({0, 60, 0});
  w.frame();
  const Color left = pixelOf(target, 24, 32), right = pixelOf(target, 40, 32);
  EXPECT_NE(left, right);
  EXPECT_TRUE((left == kRed && right == kGreen) || (left == kGreen && right == kRed));
  EXPECT_EQ(pixelOf(target, 24, 44), kRed);  // above the green one: red only
}

TEST_F(MeshView, TranslucentMeshesDrawAfterTheOpaqueOnesWhateverTheirOrder) {
  auto& glass = boxAt({0, 0, -2}, {2, 2, 0.2f}, {1, 1, 1, 0.5f});
  glass.sortingOrder = -5;
  boxAt({0, 0, 0}, {2, 2, 2}, kRed);
  w.frame();
  const Color c = pixelOf(target, 32, 32);
  EXPECT_NEAR(c.r, 1.0f, 1.0f / 255);
  EXPECT_NEAR(c.g, 0.5f, 1.0f / 255);
}

// A floor under a perspective camera at the origin looking along +z (60 degrees, 64 x 64):
// x in [-1, 1] at y = -1, z from `nearZ` to 9, its texture's v running from 0 there to 1.
MeshRenderer& floorFrom(float nearZ, const Ref<Texture2D>& texture) {
  auto& r = boxAt({0, 0, 0}, {1, 1, 1}, kWhite);
  MeshData m;
  m.vertices = {{-1, -1, nearZ}, {1, -1, nearZ}, {1, -1, 9}, {-1, -1, 9}};
  m.normals.assign(4, Vector3(0, 1, 0));
  m.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.triangles = {0, 3, 1, 1, 3, 2};
  r.getComponent<MeshFilter>()->mesh = m.toMesh("floor");
  r.sharedMaterial()->setMainTexture(texture);
  return r;
}

TEST(MeshRenderer, TexturesFollowPerspectiveAndTrianglesAreClippedAtTheNearPlane) {
  World w;
  auto target = RenderTexture::create(64, 64);
  auto& cam = SceneObject::create("camera").addComponent<Camera>();
  cam.targetTexture = target;
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = Color::clear();
  auto& floor = floorFrom(1, textureOf(1, 2, {kRed, kGreen}));
  w.frame();
  // v = 0.5 lies at z = 5, on row (1 - 1.732 / 5) x 32 = 20.9; drawn without perspective
  // it would lie near row 1.
  EXPECT_EQ(pixelOf(target, 32, 19), kRed);
  EXPECT_EQ(pixelOf(target, 32, 23), kGreen);
  EXPECT_EQ(pixelOf(target, 32, 40), Color::clear());  // above the horizon

  // From behind the camera: what lies in front is drawn, nothing wraps round.
  destroy(floor.gameObject());
  floorFrom(-20, textureOf(1, 1, {kBlue}));
  w.frame();
  EXPECT_EQ(pixelOf(target, 32, 2), kBlue);
  EXPECT_EQ(pixelOf(target, 32, 20), kBlue);
  for (int y = 32; y < 64; ++y) ASSERT_EQ(pixelOf(target, 32, y), Color::clear()) << y;
}

}  // namespace
}  // namespace engine::testing

#include "engine/render/Rasteriser.h"

#include <gtest/gtest.h>

#include "RenderScene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "support/World.h"

namespace engine::testing {
namespace {

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite = Color::white();
const Color kYellow{1, 1, 0, 1};

// 4 x 4 pixels, one colour per quadrant: red bottom-left, green bottom-right, blue
// top-left, white top-right; at 4 pixels per unit it is a 1 x 1 sprite.
Ref<Sprite> quadrantSprite() {
  std::vector<Color> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      px.push_back(y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite));
  return Sprite::create(textureOf(4, 4, px), {0, 0, 4, 4}, {0.5f, 0.5f}, 4);
}

Ref<Sprite> plainSprite(const Color& c, float ppu = 1) {
  return Sprite::create(textureOf(1, 1, {c}), {0, 0, 1, 1}, {0.5f, 0.5f}, ppu);
}

// A 64 x 64 view of [-2, 2]: 16 pixels per unit, the origin at pixel (32, 32).
class SnapshotScene : public ::testing::Test {
 protected:
  SnapshotScene() : target(RenderTexture::create(64, 64, 24)), camera(orthoCamera(target, 2)) {}
  World w;
  Ref<RenderTexture> target;
  Camera& camera;
};

TEST_F(SnapshotScene, SpriteAndBoxLandWhereTheyStandAndRoundTripThroughPng) {
  spriteAt({-1, 0, 0}, quadrantSprite());  // x in [-1.5, -0.5]: pixels 8..24, y 24..40
  boxAt({1, 1, 0}, {1, 1, 1}, kYellow);    // pixels 40..56 on both axes
  auto& hidden = spriteAt({1, -1, 0}, plainSprite(kRed), "other layer");
  hidden.gameObject().layer = 5;
  camera.cullingMask = ~(1 << 5);
  w.frame();

  struct Row {
    int x, y;
    Color expected;
  } rows[] = {
      {10, 26, kRed},    {20, 26, kGreen},  {10, 38, kBlue}, {20, 38, kWhite},  // sprite
      {7, 26, {}},       {24, 26, {}},      {10, 23, {}},    {10, 40, {}},      // just outside
      {40, 40, kYellow}, {55, 55, kYellow}, {39, 48, {}},    {56, 48, {}},      // box edges
      {48, 16, {}},      {2, 2, {}},                                            // hidden, empty
  };
  for (const auto& r : rows) EXPECT_EQ(pixelOf(target, r.x, r.y), r.expected) << r.x << "," << r.y;

  // Read back as the snapshot flow does: into a float texture, then PNG and back.
  auto shot = Texture2D::create(64, 64, TextureFormat::RGBAFloat);
  RenderTexture::setActive(target);
  shot->readPixels({0, 0, 64, 64}, 0, 0);
  shot->apply();
  EXPECT_EQ(shot->getPixel(10, 38), kBlue);
  const auto png = shot->encodeToPNG();
  ASSERT_FALSE(png.empty());
  auto decoded = Texture2D::create(2, 2, TextureFormat::RGBAFloat);
  ASSERT_TRUE(decoded->loadImage(png));
  EXPECT_EQ(decoded->width(), 64);
  EXPECT_EQ(decoded->height(), 64);
  EXPECT_EQ(decoded->getPixels(), shot->getPixels());
}

TEST_F(SnapshotScene, EmptyViewWithTransparentClearIsTransparent) {
  camera.backgroundColor = {0.3f, 0.6f, 0.9f, 0.0f};
  spriteAt({0, 0, 0}, plainSprite(kRed)).setEnabled(false);
  spriteAt({0, 0, 0}, plainSprite(kRed)).gameObject().setActive(false);
  w.frame();
  const PixelBuffer& px = target->drawnPixels();
  for (int y = 0; y < px.height(); ++y)
    for (int x = 0; x < px.width(); ++x) ASSERT_EQ(px.get(x, y).a, 0.0f) << x << "," << y;
}

// Overlapping sprite (white) and box (red): sorting order first, then the nearer on top.
TEST_F(SnapshotScene, OpaqueMeshesHideWhatIsBehindThemAndTheRestGoByOrderThenDistance) {
  struct Row {
    int spriteOrder, otherOrder;
    float spriteZ, otherZ;
    bool box;  // the other is an opaque red box; otherwise a red sprite
    Color top;
  } rows[] = {
      {0, 1, 0, -1, true, kRed},  // the box in front hides the sprite whatever the order
      {1, 0, -1, 0, true, kWhite},
      {0, 0, -1, 0, true, kWhite},
      {0, 0, 0, -1, true, kRed},
      {1, 0, 0, -1, false, kWhite},  // sprites: order wins over distance
      {0, 1, -1, 0, false, kRed},
      {0, 0, -1, 0, false, kWhite},  // same order: nearer on top
      {0, 0, 0, -1, false, kRed},
  };
  for (const auto& r : rows) {
    auto& s = spriteAt({0, 0, r.spriteZ}, plainSprite(kWhite));
    s.sortingOrder = r.spriteOrder;
    Renderer* other = nullptr;
    if (r.box)
      other = &boxAt({0, 0, r.otherZ}, {1, 1, 0.1f}, kRed);
    else
      other = &spriteAt({0, 0, r.otherZ}, plainSprite(kRed));
    other->sortingOrder = r.otherOrder;
    camera.render();
    EXPECT_EQ(pixelOf(target, 32, 32), r.top)
        << r.spriteOrder << " " << r.otherOrder << " " << r.spriteZ << (r.box ? " box" : " sprite");
    s.gameObject().setActive(false);
    other->gameObject().setActive(false);
  }
}

TEST_F(SnapshotScene, TranslucentTexelsAndTintsBlendOverWhatIsBehind) {
  camera.backgroundColor = kBlue;
  struct Row {
    Color texel, tint, expected;
  } rows[] = {
      {kWhite, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
      {{1, 1, 1, 0.5f}, kWhite, {0.5f, 0.5f, 1, 1}},
      {{0, 1, 0, 0}, kWhite, kBlue},  // fully transparent: nothing
      {kWhite, {0, 1, 0, 1}, kGreen},
  };
  for (const auto& r : rows) {
    auto& s = spriteAt({0, 0, 0}, plainSprite(r.texel));
    s.color = r.tint;
    camera.render();
    const Color c = pixelOf(target, 32, 32);
    EXPECT_NEAR(c.r, r.expected.r, 1.0f / 255);
    EXPECT_NEAR(c.g, r.expected.g, 1.0f / 255);
    EXPECT_NEAR(c.b, r.expected.b, 1.0f / 255);
    EXPECT_EQ(c.a, r.expected.a);
    s.gameObject().setActive(false);
  }
}

TEST_F(SnapshotScene, FlipMirrorsAboutThePivotAndRotationTurnsTheSprite) {
  struct Row {
    bool flipX, flipY;
    float turnZ;
    Color atBottomLeft;  // what shows at the sprite's bottom-left quadrant on screen
  } rows[] = {
      {false, false, 0, kRed}, {true, false, 0, kGreen},  {false, true, 0, kBlue},
      {true, true, 0, kWhite}, {false, false, 90, kBlue},  // a quarter turn anticlockwise brings
                                                           // the top-left there
  };
  for (const auto& r : rows) {
    auto& s = spriteAt({0, 0, 0}, quadrantSprite());
    s.flipX = r.flipX;
    s.flipY = r.flipY;
    s.transform().setEulerAngles({0, 0, r.turnZ});
    camera.render();
    EXPECT_EQ(pixelOf(target, 26, 26), r.atBottomLeft) << r.flipX << r.flipY << r.turnZ;
    s.gameObject().setActive(false);
  }
}

TEST(Rasteriser, PerspectiveSpriteFillsTheViewAtItsDistanceAndFarClipHidesIt) {
  World w;
  auto target = RenderTexture::create(32, 32);
  auto& cam = orthoCamera(target, 1);
  cam.orthographic = false;
  cam.fieldOfView = 90;  // at distance 1 the view is 2 x 2 units
  cam.transform().localPosition = {0, 0, -1};
  auto sprite =
      Sprite::create(textureOf(2, 2, {kRed, kGreen, kBlue, kWhite}), {0, 0, 2, 2}, {0.5f, 0.5f}, 1);
  spriteAt({0, 0, 0}, sprite);
  cam.render();
  EXPECT_EQ(pixelOf(target, 0, 0), kRed);
  EXPECT_EQ(pixelOf(target, 31, 0), kGreen);
  EXPECT_EQ(pixelOf(target, 0, 31), kBlue);
  EXPECT_EQ(pixelOf(target, 31, 31), kWhite);
  cam.farClipPlane = 0.5f;
  cam.render();
  EXPECT_EQ(pixelOf(target, 16, 16), Color::clear());
}

TEST(Rasteriser, TargetCamerasRenderEachFrameInDepthOrder) {
  World w;
  auto target = RenderTexture::create(8, 8);
  auto& front = orthoCamera(target, 1, kRed);
  auto& back = orthoCamera(target, 1, kBlue);
  front.depth = 1;
  back.depth = 0;                                    // made later, drawn first
  EXPECT_EQ(pixelOf(target, 4, 4), Color::clear());  // nothing before the first frame
  w.frame();
  EXPECT_EQ(pixelOf(target, 4, 4), kRed);
  front.setEnabled(false);
  w.frame();
  EXPECT_EQ(pixelOf(target, 4, 4), kBlue);
  back.gameObject().setActive(false);
  back.backgroundColor = kGreen;
  w.frame();
  EXPECT_EQ(pixelOf(target, 4, 4), kBlue);  // an inactive camera draws nothing
  back.render();                            // but renders when asked
  EXPECT_EQ(pixelOf(target, 4, 4), kGreen);
}

}  // namespace
}  // namespace engine::testing

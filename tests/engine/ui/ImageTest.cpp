#include "engine/ui/Image.h"

#include <cmath>
#include <tuple>

#include <gtest/gtest.h>

#include "CanvasDrawing.h"
#include "UiScene.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "support/World.h"

namespace engine::testing {
namespace {

RectTransform& rectOf(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

TEST(Image, NativeSizeIsTheSpritesPixelsInCanvasUnits) {
  World w;
  auto& c = makeCanvas();
  auto& scaler = c.addComponent<CanvasScaler>();
  auto& box = makeBox("icon", c, {0, 0}, {10, 10});
  auto& rt = rectOf(box);
  rt.setAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
  auto& image = *box.getComponent<Image>();
  auto texture = Texture2D::create(256, 128);

  image.setNativeSize();  // no sprite: nothing
  EXPECT_EQ(rt.sizeDelta(), Vector2(10, 10));

  image.sprite = Sprite::create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 100);
  image.setNativeSize();
  EXPECT_EQ(rt.anchorMax(), Vector2(0.2f, 0.2f));
  EXPECT_EQ(rt.sizeDelta(), Vector2(200, 100));
  EXPECT_EQ(rt.rect().size(), Vector2(200, 100));

  // A denser sprite, or a canvas that counts fewer pixels per unit, makes it smaller.
  image.sprite = Sprite::create(texture, {0, 0, 200, 100}, {0.5f, 0.5f}, 200);
  scaler.referencePixelsPerUnit = 50;
  image.setNativeSize();
  EXPECT_EQ(rt.sizeDelta(), Vector2(50, 25));

  auto& raw = makeRect("raw", c, {0, 0}, {10, 10}).addComponent<RawImage>();
  raw.texture = texture;
  raw.uvRect = {0, 0, 0.5f, 0.25f};
  raw.setNativeSize();
  EXPECT_EQ(rectOf(raw.gameObject()).sizeDelta(), Vector2(128, 32));
}

TEST(Image, FillAmountStaysInRangeAndMaterialFallsBackToTheDefault) {
  World w;
  auto& c = makeCanvas();
  auto& image = *makeBox("bar", c, {0, 0}, {10, 10}).getComponent<Image>();
  const float amounts[][2] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}};
  for (auto& a : amounts) {
    image.setFillAmount(a[0]);
    EXPECT_EQ(image.fillAmount(), a[1]);
  }
  image.setFillAmount(std::nanf(""));
  EXPECT_EQ(image.fillAmount(), 1);

  auto& render = w.engine().service<RenderSystem>();
  EXPECT_EQ(image.materialForRendering(), render.defaultMaterial("UI/Default"));
  image.material = Material::create(*render.defaultMaterial("UI/Default"));
  EXPECT_EQ(image.materialForRendering(), image.material);
}

// Drawing: a 40 x 40 screen, the canvas's (0, 0) at its centre.
struct DrawFixture {
  World w;
  SceneObject* canvas;
  DrawFixture(int width = 40, int height = 40) {
    setScreen(width, height);
    canvas = &makeCanvas();
  }
  Image& image(Vector2 centre, Vector2 size, Ref<Sprite> sprite = {}) {
    auto& img = makeRect("image", *canvas, centre, size).addComponent<Image>();
    img.sprite = sprite;
    return img;
  }
};

TEST(ImageDrawing, SpriteTintedIntoItsRectangle) {
  DrawFixture f;
  // Four texels: red, green at the bottom; blue, white at the top.
  auto quarters = spriteOf(2, 2, [](int x, int y) {
    const Color c[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    return c[y * 2 + x];
  });
  auto& img = f.image({-5, 0}, {20, 10}, quarters);  // pixels x 5..24, y 15..24
  img.color = {1, 0.5f, 1, 1};
  const PixelBuffer& p = drawScreen();
  EXPECT_EQ(p.get8(5, 15), bytes(255, 0, 0));   // bottom-left texel
  EXPECT_EQ(p.get8(24, 15), bytes(0, 128, 0));  // green, halved
  EXPECT_EQ(p.get8(5, 24), bytes(0, 0, 255));   // blue
  EXPECT_EQ(p.get8(24, 24), bytes(255, 128, 255));
  const Ink ink = inkOf(p);
  EXPECT_EQ(ink.count, 200);
  EXPECT_EQ(std::tuple(ink.x0, ink.y0, ink.x1, ink.y1), std::tuple(5, 15, 24, 24));

  // No sprite: the colour alone; half transparent: blended over what is below.
  img.sprite = {};
  img.color = {0, 0, 1, 0.5f};
  EXPECT_EQ(drawScreen().get8(10, 20), bytes(0, 0, 128));
}

TEST(ImageDrawing, ATurnedImageTurnsItsSprite) {
  DrawFixture f;
  auto quarters = spriteOf(2, 2, [](int x, int y) {
    const Color c[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
    return c[y * 2 + x];
  });
  auto& img = f.image({0, 0}, {20, 20}, quarters);
  img.transform().localRotation = euler(0, 0, 90);  // a quarter turn counter-clockwise
  const PixelBuffer& p = drawScreen();
  EXPECT_EQ(p.get8(25, 15), bytes(255, 0, 0));      // the bottom-left texel now bottom right
  EXPECT_EQ(p.get8(25, 25), bytes(0, 255, 0));      // bottom-right now top right
  EXPECT_EQ(p.get8(15, 15), bytes(0, 0, 255));      // top-left now bottom left
  EXPECT_EQ(p.get8(15, 25), bytes(255, 255, 255));  // top-right now top left
  EXPECT_EQ(inkOf(p).count, 400);
}

TEST(ImageDrawing, NothingForAnEmptyRectangleOrATransparentColour) {
  DrawFixture f;
  auto& img = f.image({0, 0}, {0, 10});
  EXPECT_TRUE(inkOf(drawScreen()).none());
  static_cast<RectTransform&>(img.transform()).setSizeDelta({-10, 10});
  EXPECT_TRUE(inkOf(drawScreen()).none());
  static_cast<RectTransform&>(img.transform()).setSizeDelta({10, 10});
  img.color = Color::clear();
  EXPECT_TRUE(inkOf(drawScreen()).none());
}

TEST(ImageDrawing, SlicedKeepsItsBorderAtEverySize) {
  DrawFixture f(60, 60);
  // 6 x 6 texels, a 2-texel red border round a green middle.
  auto framed = spriteOf(6, 6,
                         [](int x, int y) {
                           const bool edge = x < 2 || y < 2 || x > 3 || y > 3;
                           return edge ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
                         },
                         {2, 2, 2, 2});
  for (Vector2 size : {Vector2(10, 10), Vector2(40, 24)}) {
    SCOPED_TRACE(size.x);
    auto& img = f.image({0, 0}, size, framed);
    img.type = Image::Type::Sliced;
    const PixelBuffer& p = drawScreen();
    const int x0 = 30 - static_cast<int>(size.x) / 2, x1 = x0 + static_cast<int>(size.x) - 1;
    const int y = 30;
    // Two red pixels on either side, green between.
    for (int x : {x0, x0 + 1, x1 - 1, x1}) EXPECT_EQ(p.get8(x, y), bytes(255, 0, 0)) << x;
    for (int x : {x0 + 2, x1 - 2, 30}) EXPECT_EQ(p.get8(x, y), bytes(0, 255, 0)) << x;
    const int yb = 30 - static_cast<int>(size.y) / 2;
    EXPECT_EQ(p.get8(30, yb + 1), bytes(255, 0, 0));
    EXPECT_EQ(p.get8(30, yb + 2), bytes(0, 255, 0));
    img.gameObject().setActive(false);
  }
}

TEST(ImageDrawing, TiledRepeatsTheSpriteAtItsSize) {
  DrawFixture f;
  // 4 x 4 texels: the left half red, the right half blue; 4 canvas units a tile.
  auto halves =
      spriteOf(4, 4, [](int x, int) { return x < 2 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1); });
  auto& img = f.image({0, 0}, {10, 4}, halves);  // x 15..24: two tiles and a half one
  img.type = Image::Type::Tiled;
  const PixelBuffer& p = drawScreen();
  const char* expected = "rrbbrrbbrr";
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(p.get8(15 + i, 20), expected[i] == 'r' ? bytes(255, 0, 0) : bytes(0, 0, 255)) << i;
}

TEST(ImageDrawing, PreserveAspectFitsTheSpriteByThePivot) {
  DrawFixture f;
  auto wide = spriteOf(2, 1, [](int, int) { return Color::white(); });
  auto& img = f.image({0, 0}, {20, 20}, wide);  // x, y 10..29
  img.preserveAspect = true;
  Ink ink = inkOf(drawScreen());
  EXPECT_EQ(std::tuple(ink.x0, ink.y0, ink.x1, ink.y1), std::tuple(10, 15, 29, 24));
  static_cast<RectTransform&>(img.transform()).setPivot({0.5f, 0.0f});
  ink = inkOf(drawScreen());
  EXPECT_EQ(ink.height(), 10);
  EXPECT_EQ(ink.y0, 20);  // the pivot moved the rectangle up by half, the sprite sits on its bottom
}

TEST(ImageDrawing, FilledShowsTheFillAmountForEveryMethod) {
  using M = Image::FillMethod;
  struct Row {
    M method;
    int origin;
    bool clockwise;
    Vector2 inside, outside;  // at half, canvas units from the centre of a 20 x 20 image
  };
  const Row rows[] = {
      {M::Horizontal, 0, true, {-5, 0}, {5, 0}},  // from the left
      {M::Horizontal, 1, true, {5, 0}, {-5, 0}},  // from the right
      {M::Vertical, 0, true, {0, -5}, {0, 5}},    // from the bottom
      {M::Vertical, 1, true, {0, 5}, {0, -5}},    // from the top
      {M::Radial90, 0, true, {-6, 6}, {6, -6}},   // round the bottom-left corner, from the top
      {M::Radial90, 0, false, {6, -6}, {-6, 6}},  // from the right
      {M::Radial90, 2, true, {6, -6}, {-6, 6}},   // round the top-right corner, from the bottom
      {M::Radial180, 0, true, {-5, 0}, {5, 0}},   // round the bottom's middle, from the left
      {M::Radial180, 1, false, {0, -5}, {0, 5}},  // round the left's middle, from below
      {M::Radial360, 0, true, {-5, 0}, {5, 0}},   // from the bottom, clockwise: the left half
      {M::Radial360, 2, true, {5, 0}, {-5, 0}},   // from the top, clockwise: the right half
      {M::Radial360, 1, false, {0, 5}, {0, -5}},  // from the right, counter-clockwise: the top
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(row.method) << " origin "
                                      << row.origin << (row.clockwise ? " cw" : " ccw"));
    // The colour alone, and a white sprite (drawn another way).
    for (bool withSprite : {false, true}) {
      SCOPED_TRACE(withSprite ? "sprite" : "colour");
      DrawFixture f;
      auto& img = f.image({0, 0}, {20, 20});
      if (withSprite) img.sprite = spriteOf(4, 4, [](int, int) { return Color::white(); });
      img.type = Image::Type::Filled;
      img.fillMethod = row.method;
      img.fillOrigin = row.origin;
      img.fillClockwise = row.clockwise;
      for (float amount : {0.0f, 0.5f, 1.0f}) {
        img.setFillAmount(amount);
        const PixelBuffer& p = drawScreen();
        EXPECT_NEAR(inkOf(p).count, 400 * amount, 12) << amount;
        if (amount == 0.5f) {
          auto at = [&](Vector2 v) {
            return p.get8(20 + static_cast<int>(v.x), 20 + static_cast<int>(v.y));
          };
          EXPECT_EQ(at(row.inside), bytes(255, 255, 255));
          EXPECT_EQ(at(row.outside), bytes(0, 0, 0));
        }
      }
    }
  }
}

TEST(ImageDrawing, ASpriteRectOutsideItsTextureIsClippedWithOneLine) {
  DrawFixture f;
  auto t = Texture2D::create(8, 8);
  t->setPixels(std::vector<Color>(64, Color::white()));
  t->apply();
  auto s = Sprite::create(t, {0, 0, 8, 8}, {0.5f, 0.5f});
  // The texture shrinks under the sprite: 4 x 4 red now.
  auto small = Texture2D::create(4, 4);
  small->setPixels(std::vector<Color>(16, Color(1, 0, 0, 1)));
  t->loadImage(small->encodeToPNG());
  f.image({0, 0}, {10, 10}, s);
  f.w.console().clear();
  EXPECT_EQ(drawScreen().get8(20, 20), bytes(255, 0, 0));
  drawScreen();
  EXPECT_EQ(f.w.console().count(LogLevel::Warning, "outside its texture"), 1);
}

TEST(RawImageDrawing, ShowsItsUvRectangleOfTheTextureRepeatingOutside) {
  DrawFixture f;
  auto t = Texture2D::create(2, 1);
  t->setPixels({{1, 0, 0, 1}, {0, 1, 0, 1}});
  t->apply();
  auto& raw = makeRect("raw", *f.canvas, {0, 0}, {8, 2}).addComponent<RawImage>();  // x 16..23
  raw.texture = t;
  raw.uvRect = {0.5f, 0, 0.5f, 1};  // the green half
  const PixelBuffer& p = drawScreen();
  for (int x = 16; x < 24; ++x) EXPECT_EQ(p.get8(x, 20), bytes(0, 255, 0)) << x;
  raw.uvRect = {0, 0, 2, 1};  // twice across
  const char* expected = "rrggrrgg";
  drawScreen();
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(p.get8(16 + i, 20), expected[i] == 'r' ? bytes(255, 0, 0) : bytes(0, 255, 0)) << i;
  raw.texture = {};
  raw.color = {0, 0, 1, 1};
  drawScreen();
  EXPECT_EQ(p.get8(20, 20), bytes(0, 0, 255));  // the colour alone
}

}  // namespace
}  // namespace engine::testing

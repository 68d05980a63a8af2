/*
 * Tests how sprites are made from a texture, loaded from image files and kept in memory. The
 * loading tests first write PNG files into a temporary folder with a scratch World, then start a
 * separate Engine whose assets folder is that directory. The last test steps that engine's clock
 * to see pixels decoded on first use, dropped when idle and decoded again, while pixels changed at
 * run time stay.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderScene.h"
#include "engine/core/Engine.h"
#include "support/World.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

TEST(Sprite, CreateNeedsATextureAndARectInsideIt) {
  World w;
  auto t = Texture2D::create(8, 4);
  auto s = Sprite::create(t, {2, 0, 4, 4}, {0.5f, 0.5f}, 2);
  ASSERT_TRUE(s);
  // A 4 x 4 pixel rect at 2 pixels per unit is 2 x 2 units, and the central pivot puts it at -1..1
  // on both axes.
  EXPECT_EQ(s->bounds(), Bounds::minMax({-1, -1, 0}, {1, 1, 0}));
  struct Row {
    const char* name;
    Rect rect;
    float ppu;
  } bad[] = {
      {"past the right edge", {6, 0, 4, 4}, 100},
      {"below the bottom", {0, -1, 4, 4}, 100},
      {"empty", {0, 0, 0, 4}, 100},
      {"no pixels per unit", {0, 0, 4, 4}, 0},
  };
  // The texture is 8 x 4, so the first rect, for example, ends at x = 6 + 4 = 10 and is refused.
  for (const auto& r : bad) EXPECT_FALSE(Sprite::create(t, r.rect, {0.5f, 0.5f}, r.ppu)) << r.name;
  EXPECT_FALSE(Sprite::create({}, {0, 0, 1, 1}, {0.5f, 0.5f}));
  // One message for each of the four bad rows and one for the missing texture.
  EXPECT_EQ(w.console().count("Sprite.create"), 5);
}

TEST(Sprite, LoadsAPngFromTheAssetsFolderOncePerPath) {
  const fs::path root = makeTempDir("se-sprite");
  fs::create_directories(root / "Sprites" / "Item");
  {
    World scratch;
    auto t = textureOf(2, 3, std::vector<Color>(6, {0, 1, 0, 1}));
    const auto png = t->encodeToPNG();
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it; binary mode keeps the bytes from being translated.
    std::ofstream(root / "Sprites" / "Item" / "7.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(root / "Sprites" / "broken.png") << "not an image";
  }
  {
    EngineOptions o;
    o.dataDir = (root / "data").string();
    o.assetsDir = root.string();
    Engine e(o);
    e.console().setCapture(true);
    // Backslashes and a missing extension are accepted, and the slashed path with .png further
    // down gives the very same sprite, not a second one.
    auto s = Sprite::load("Sprites\\Item\\7");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->texture()->width(), 2);
    EXPECT_EQ(s->texture()->height(), 3);
    EXPECT_EQ(s->rect(), (Rect{0, 0, 2, 3}));
    EXPECT_EQ(s->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(s->pixelsPerUnit(), 100.0f);
    EXPECT_TRUE(Sprite::load("Sprites/Item/7.png") == s);
    EXPECT_FALSE(Sprite::load("Sprites/Item/8"));
    EXPECT_FALSE(Sprite::load("Sprites/broken"));
    EXPECT_FALSE(Sprite::load("../outside"));
    EXPECT_EQ(e.console().count(LogLevel::Error, ""), 3);
  }
  // The engine has ended with the block above, so the folder is removed after its last use.
  fs::remove_all(root);
}

TEST(Sprite, AssetPicturesDecodeWhenUsedAndDropAfterAWhileUnused) {
  const fs::path root = makeTempDir("se-sprite-lazy");
  fs::create_directories(root / "Sprites");
  auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(root / "Sprites" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  };
  {
    World scratch;
    std::vector<Color> pixels;
    // Each pixel has its own red and green, and alpha alternates between 0.5 and 1, so a shifted
    // or swapped pixel would show.
    for (int i = 0; i < 12; ++i)
      pixels.push_back({i / 12.0f, 1 - i / 12.0f, 0.5f, i % 2 ? 1 : 0.5f});
    auto png = textureOf(4, 3, pixels)->encodeToPNG();
    write("a.png", png);
    write("b.png", png);
    png.resize(png.size() - 20);  // the header whole, the pixels cut short
    write("torn.png", png);
  }
  {
    EngineOptions o;
    o.dataDir = (root / "data").string();
    o.assetsDir = root.string();
    Engine e(o);
    e.console().setCapture(true);
    // Runs the engine in steps of 0.1 s without touching any texture, which is what lets idle ones
    // age.
    auto frames = [&](double seconds) {
      for (double t = 0; t < seconds; t += 0.1) e.frame(0.1);
    };
    const auto bytes = [](const PixelBuffer& p) {
      std::vector<Color32> out;
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) out.push_back(p.get8(x, y));
      return out;
    };
    auto a = Sprite::load("Sprites/a")->texture();
    auto b = Sprite::load("Sprites/b")->texture();
    EXPECT_EQ(a->width(), 4);
    EXPECT_EQ(a->height(), 3);
    // The size was known before this point, yet asking for it did not decode the pixels.
    EXPECT_FALSE(a->isDecoded());

    // Used every frame: decoded once and kept.
    const PixelBuffer* first = &a->drawnPixels();
    // The pixels are copied out because the buffer itself goes when the texture is dropped; after
    // that they are compared by value, not by address.
    const auto shown = bytes(*first);
    ASSERT_EQ(shown.size(), 12u);
    for (int i = 0; i < 40; ++i) {
      e.frame(0.1);
      // The same address on each frame shows that the buffer was not decoded anew.
      EXPECT_EQ(&a->drawnPixels(), first);
    }
    // Unused for the while: dropped, and decoded again the same.
    frames(Texture2D::kUndrawnSeconds + 0.5);
    EXPECT_FALSE(a->isDecoded());
    // getPixel brings the pixels back by itself; shown runs row by row from y = 0, so index 1 is
    // pixel (1, 0).
    EXPECT_EQ(a->getPixel(1, 0), shown[1].toColor());
    EXPECT_EQ(bytes(a->drawnPixels()), shown);

    // Written at run time: kept for good.
    b->setPixel(0, 0, Color(1, 0, 0, 1));
    // This texture has no file to be decoded from again, so dropping its pixels would lose them.
    auto made = Texture2D::create(2, 2);
    made->apply();
    frames(Texture2D::kUndrawnSeconds * 3);
    EXPECT_TRUE(b->isDecoded());
    EXPECT_TRUE(made->isDecoded());
    EXPECT_EQ(b->getPixel(0, 0), Color(1, 0, 0, 1));
    // The reads above had decoded a again, so the same wait that spared b and made has dropped it
    // a second time.
    EXPECT_FALSE(a->isDecoded());

    // Pixels that do not decode: one error, then transparent at the header's size.
    auto torn = Sprite::load("Sprites/torn");
    ASSERT_TRUE(torn);
    EXPECT_EQ(torn->texture()->width(), 4);
    // Loading a torn file raises no error yet; the damage shows when the pixels are first drawn.
    EXPECT_EQ(e.console().count(LogLevel::Error, ""), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(torn->texture()->drawnPixels().get(3, 2), Color::clear());
    frames(Texture2D::kUndrawnSeconds * 2);
    // Drawing once more after a long idle time must not report the same file again, so the count
    // below stays at one.
    EXPECT_EQ(torn->texture()->drawnPixels().width(), 4);
    EXPECT_EQ(e.console().count(LogLevel::Error, "torn"), 1);
    EXPECT_EQ(e.console().count(LogLevel::Error, ""), 1);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine::testing

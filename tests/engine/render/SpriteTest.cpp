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
  for (const auto& r : bad) EXPECT_FALSE(Sprite::create(t, r.rect, {0.5f, 0.5f}, r.ppu)) << r.name;
  EXPECT_FALSE(Sprite::create({}, {0, 0, 1, 1}, {0.5f, 0.5f}));
  EXPECT_EQ(w.console().count("Sprite.create"), 5);
}

TEST(Sprite, LoadsAPngFromTheAssetsFolderOncePerPath) {
  const fs::path root = makeTempDir("se-sprite");
  fs::create_directories(root / "Sprites" / "Item");
  {
    World scratch;
    auto t = textureOf(2, 3, std::vector<Color>(6, {0, 1, 0, 1}));
    const auto png = t->encodeToPNG();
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
  fs::remove_all(root);
}

}  // namespace
}  // namespace engine::testing

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Base64.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/persistence/SaveGame.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Color;
using engine::testing::World;

struct Snapshot : ::testing::Test {
  World w;
  SaveGame& save = engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
  engine::Ref<engine::RenderTexture> rendered = engine::RenderTexture::create(64, 48);

  void SetUp() override {
    rendered->pixels().fill(Color(0, 0, 1, 1));
    rendered->pixels().set(0, 0, Color(1, 0, 0, 1));       // bottom left
    rendered->pixels().set(63, 47, Color(0, 1, 0, 0.5f));  // top right
  }
};

TEST_F(Snapshot, RenderTextureToBase64AndBackKeepsSizeAndPixels) {
  std::string text = save.getStringSprite(rendered);
  ASSERT_FALSE(text.empty());
  EXPECT_TRUE(engine::base64Decode(text).has_value());
  EXPECT_EQ(engine::RenderTexture::active(), rendered);  // stays active
  engine::Ref<engine::Sprite> sprite = save.getSpriteByString(text);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 64, 48}));
  EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
  auto texture = sprite->texture();
  EXPECT_EQ(texture->getPixel(0, 0).toColor32(), Color(1, 0, 0, 1).toColor32());
  EXPECT_EQ(texture->getPixel(63, 47).toColor32(), Color(0, 1, 0, 0.5f).toColor32());
  EXPECT_EQ(texture->getPixel(10, 10).toColor32(), Color(0, 0, 1, 1).toColor32());
}

TEST_F(Snapshot, UnreadableTextureIsCopiedAndTheActiveTargetRestored) {
  auto texture = save.toTexture2D(rendered);
  texture->apply(true);  // no readable copy left
  ASSERT_FALSE(texture->isReadable());
  auto other = engine::RenderTexture::create(4, 4);
  engine::RenderTexture::setActive(other);
  auto copy = save.duplicateTexture(texture);
  ASSERT_TRUE(copy && copy->isReadable());
  EXPECT_EQ(copy->width(), 64);
  EXPECT_EQ(copy->getPixel(0, 0).toColor32(), Color(1, 0, 0, 1).toColor32());
  EXPECT_EQ(engine::RenderTexture::active(), other);
  EXPECT_EQ(save.getSpriteByString(save.getStringSprite(copy))->rect().height, 48);
}

TEST_F(Snapshot, TextsThatAreNoImageGiveNoSprite) {
  struct Row {
    std::string text;
    const char* line;  // nullptr: quietly none
  };
  std::string notPng = engine::base64Encode(std::string_view("hello, not a picture"));
  std::string truncated = save.getStringSprite(rendered).substr(0, 64);
  for (const auto& [text, line] : std::vector<Row>{{"", nullptr},
                                                   {"not base64!", "is not Base64"},
                                                   {"iVBORw0KGgo", "is not Base64"},
                                                   {notPng, "PNG"},
                                                   {truncated, "PNG"}}) {
    w.console().clear();
    EXPECT_FALSE(save.getSpriteByString(text)) << text;
    if (line) EXPECT_GE(w.console().count(line), 1) << text;
  }
  EXPECT_EQ(save.getStringSprite(engine::Ref<engine::RenderTexture>()), "");
}

// A stored text is small but may hold a picture that is huge once decoded; the game
// writes 256 px snapshots.
TEST_F(Snapshot, StoredPicturesAreHeldTo512ASideAndDecodeTo8BitRgba) {
  auto flat = [](int side) {
    return engine::base64Encode(engine::encodePng(
        side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4, 0xff)));
  };
  for (int side : {513, 2048, 4096}) {
    w.console().clear();
    EXPECT_FALSE(save.getSpriteByString(flat(side))) << side;
    EXPECT_EQ(w.console().lines().size(), 1u) << side;
    EXPECT_EQ(w.console().count("larger than 512"), 1) << side;
  }

  engine::Ref<engine::Sprite> sprite = save.getSpriteByString(flat(512));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 512, 512}));
  EXPECT_EQ(sprite->texture()->format(), engine::TextureFormat::RGBA32);
  EXPECT_EQ(sprite->texture()->getPixel(511, 511), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace game

/*
 * Checks that textures load from and encode to PNG bytes, feed sprite drawing, copy from a render
 * texture and refuse bad input. The samples are small PNG files with known pixels, and
 * headerOnly() builds files that stop after the header. Each test makes a World first; its console
 * records the messages left by refusals, so a failure shows both in a return value or unchanged
 * pixels and in a message count. Pixel edits stay on the texture until apply() hands them to
 * drawing.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "RenderScene.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// 2 x 1 grey, pixels 0 and 255.
const Bytes kGrey = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d,
                     0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                     0x08, 0x00, 0x00, 0x00, 0x00, 0xd1, 0x49, 0x20, 0x56, 0x00, 0x00, 0x00,
                     0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0xf8, 0x0f, 0x00,
                     0x01, 0x02, 0x01, 0x00, 0x42, 0xbe, 0xbc, 0x68, 0x00, 0x00, 0x00, 0x00,
                     0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// 2 x 1 palette: (10, 20, 30) fully transparent through tRNS, then (200, 100, 50).
const Bytes kPalette = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xc3,
    0xfc, 0x8f, 0xb8, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0x0a, 0x14, 0x1e, 0xc8,
    0x64, 0x32, 0x77, 0xa0, 0xb3, 0x9c, 0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x00,
    0x40, 0xe6, 0xd8, 0x66, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63,
    0x60, 0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0xbf, 0x7a, 0x3f, 0x4a, 0x00, 0x00, 0x00,
    0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// 1 x 2 RGB at 16 bits: red on top, blue below.
const Bytes kRgb16 = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                      0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x10, 0x02,
                      0x00, 0x00, 0x00, 0x46, 0x73, 0xfd, 0x33, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44,
                      0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xff, 0x9f, 0x01, 0x06, 0xfe, 0xff, 0x07,
                      0x00, 0x1b, 0xf2, 0x03, 0xfd, 0x05, 0xf0, 0x50, 0xd9, 0x00, 0x00, 0x00, 0x00,
                      0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// A PNG signature and header claiming the size, with a valid checksum, and nothing more.
Bytes headerOnly(std::uint32_t width, std::uint32_t height) {
  // The first 8 bytes of a PNG are its signature, so they are borrowed from a sample.
  Bytes out(kGrey.begin(), kGrey.begin() + 8);
  Bytes chunk = {'I', 'H', 'D', 'R'};
  // PNG numbers are big-endian: 100000 is 0x000186a0 and goes out as 00, 01, 86, a0.
  for (std::uint32_t v : {width, height})
    for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<std::uint8_t>(v >> s));
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods, all 0.
  chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
  // The checksum covers the chunk's type and data but not its length, so the length is added to
  // the output separately. That length is 13: two 4-byte sizes and the 5 bytes above.
  const auto crc =
      static_cast<std::uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size())));
  out.insert(out.end(), {0, 0, 0, 13});
  out.insert(out.end(), chunk.begin(), chunk.end());
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(crc >> s));
  return out;
}

// Builds an expected colour from 8-bit channels through Color32, so that it can be compared
// exactly with a decoded pixel.
Color bytes(int r, int g, int b, int a) {
  return Color32{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)}
      .toColor();
}

// Expected pixels run from the bottom row up, while a PNG stores the top row first. The 16-bit
// sample has red above blue, so it must read back as blue, then red.
TEST(Texture2D, LoadsEveryColourTypeAsRgbaWithRowsFromTheBottom) {
  World w;
  struct Row {
    const char* name;
    const Bytes& png;
    int width, height;
    std::vector<Color> pixels;
  } rows[] = {
      {"grey", kGrey, 2, 1, {bytes(0, 0, 0, 255), bytes(255, 255, 255, 255)}},
      {"palette with transparency",
       kPalette,
       2,
       1,
       {bytes(10, 20, 30, 0), bytes(200, 100, 50, 255)}},
      {"16-bit RGB", kRgb16, 1, 2, {bytes(0, 0, 255, 255), bytes(255, 0, 0, 255)}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Starts at 2 x 2, a size no sample has, so a load that kept the old size would fail. The
    // float format must survive the load.
    auto t = Texture2D::create(2, 2, TextureFormat::RGBAFloat);
    ASSERT_TRUE(t->loadImage(r.png));
    EXPECT_EQ(t->width(), r.width);
    EXPECT_EQ(t->height(), r.height);
    EXPECT_EQ(t->getPixels(), r.pixels);
    EXPECT_EQ(t->format(), TextureFormat::RGBAFloat);
  }
}

TEST(Texture2D, BadPngBytesGiveFalseAndLeaveTheTextureAlone) {
  World w;
  // The end chunk has no data, so it is 12 bytes: length, type and checksum, 4 each.
  Bytes truncated(kGrey.begin(), kGrey.end() - 12);  // no end marker
  Bytes badCrc = kGrey;
  // The header checksum sits at bytes 29 to 32: 8 of signature, 4 of length, 4 of type and 13 of
  // data come before it.
  badCrc[30] ^= 0xff;  // header checksum
  Bytes badData = kGrey;
  badData[45] ^= 0x55;  // compressed pixels
  struct Row {
    const char* name;
    Bytes bytes;
  } rows[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
      {"signature only", Bytes(kGrey.begin(), kGrey.begin() + 8)},
      {"truncated", truncated},
      {"bad header checksum", badCrc},
      {"corrupt image data", badData},
      {"header only", headerOnly(2, 1)},
      {"too wide", headerOnly(100000, 1)},
      {"too many pixels", headerOnly(5000, 5000)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Neighbouring pixels differ, so a partial overwrite by a failed load would show.
    auto t = textureOf(2, 2, {Color::white(), Color::black(), Color::white(), Color::black()});
    const auto before = t->getPixels();
    // One World serves all rows; clearing here makes the count below belong to this row alone.
    w.console().clear();
    EXPECT_FALSE(t->loadImage(r.bytes));
    EXPECT_EQ(t->width(), 2);
    EXPECT_EQ(t->height(), 2);
    EXPECT_EQ(t->getPixels(), before);
    EXPECT_EQ(w.console().count("Texture2D.loadImage"), 1);
  }
}

// Channels are clamped to 0..1 and scaled to 0..255: 1.5 becomes 255, -1 becomes 0, and 0.25 gives
// 63.75, stored as 64.
TEST(Texture2D, EncodesQuantisedClampedPixelsThatDecodeBackTheSame) {
  World w;
  auto t = Texture2D::create(3, 2, TextureFormat::RGBAFloat);
  t->setPixels({{0.5f, 0.25f, 1.5f, 1},
                {-1, 0, 0, 0},
                {0.1f, 0.2f, 0.3f, 0.4f},
                {1, 1, 1, 1},
                {0, 0, 0, 1},
                {0.999f, 0.001f, 0.5f, 0.5f}});
  // Made at another size, since loading takes the size from the PNG.
  auto back = Texture2D::create(1, 1);
  ASSERT_TRUE(back->loadImage(t->encodeToPNG()));
  ASSERT_EQ(back->width(), 3);
  ASSERT_EQ(back->height(), 2);
  EXPECT_EQ(back->getPixel(0, 0), bytes(128, 64, 255, 255));  // 127.5 goes to the even 128
  EXPECT_EQ(back->getPixel(1, 0), bytes(0, 0, 0, 0));
  EXPECT_EQ(back->getPixel(2, 1), bytes(255, 0, 128, 128));
  // An 8-bit texture holds what its PNG holds.
  EXPECT_EQ(back->encodeToPNG(), t->encodeToPNG());
}

TEST(Texture2D, DrawingShowsThePixelsOfTheLastApply) {
  World w;
  auto target = RenderTexture::create(4, 4);
  auto& cam = orthoCamera(target, 0.5f);  // a 1 x 1 view
  auto t = textureOf(1, 1, {Color::white()});
  // The sprite refers to the texture, so later apply() calls reach the screen without making a new
  // sprite.
  spriteAt({0, 0, 0}, Sprite::create(t, {0, 0, 1, 1}, {0.5f, 0.5f}, 1));
  // Not applied yet, so the first render must still show white.
  t->setPixel(0, 0, {1, 0, 0, 1});
  cam.render();
  EXPECT_EQ(pixelOf(target, 1, 1), Color::white());
  t->apply();
  t->setPixel(0, 0, {0, 0, 1, 1});  // after apply: a copy, the uploaded red stays
  cam.render();
  EXPECT_EQ(pixelOf(target, 1, 1), Color(1, 0, 0, 1));

  t->apply(true);  // drawn still, but no longer readable
  EXPECT_FALSE(t->isReadable());
  w.console().clear();
  // On an unreadable texture both calls give an empty result and log one line each, hence the
  // count of 2.
  EXPECT_EQ(t->getPixel(0, 0), Color::clear());
  EXPECT_TRUE(t->encodeToPNG().empty());
  EXPECT_EQ(w.console().count("is not readable"), 2);
  // Blue was set after the first apply(), so seeing it proves that apply(true) uploads pending
  // pixels before giving up read access.
  cam.render();
  EXPECT_EQ(pixelOf(target, 1, 1), Color(0, 0, 1, 1));
}

TEST(Texture2D, ReadPixelsCopiesTheOverlapFromTheActiveRenderTexture) {
  World w;
  auto rt = RenderTexture::create(4, 4);
  rt->pixels().fill({0, 1, 0, 1});
  // A single red corner in a green field shows which source pixel lands where.
  rt->pixels().set(3, 3, {1, 0, 0, 1});
  RenderTexture::setActive(rt);
  auto t = Texture2D::create(4, 4);
  // Source pixels 2 and 3 exist on each axis and land on 1 and 2, so the red one at (3, 3) arrives
  // at (2, 2). Pixel (0, 0) lies before the destination offset and keeps its value.
  t->readPixels({2, 2, 4, 4}, 1, 1);  // reaches past the render texture
  EXPECT_EQ(w.console().count("Texture2D.readPixels"), 1);
  EXPECT_EQ(t->getPixel(0, 0), Color::clear());
  EXPECT_EQ(t->getPixel(1, 1), Color(0, 1, 0, 1));
  EXPECT_EQ(t->getPixel(2, 2), Color(1, 0, 0, 1));
  EXPECT_EQ(t->getPixel(3, 3), Color::clear());  // beyond the source

  // This rectangle lies wholly inside both textures, so nothing may be logged.
  w.console().clear();
  t->readPixels({0, 0, 4, 4}, 0, 0);
  EXPECT_EQ(w.console().count("Texture2D.readPixels"), 0);
  EXPECT_EQ(t->getPixel(3, 3), Color(1, 0, 0, 1));
}

TEST(Texture2D, BadSizesAndPixelCountsAreRefused) {
  World w;
  // A refused size gives a null result and one message, for a zero side as well as for one that is
  // too long.
  EXPECT_FALSE(Texture2D::create(0, 4));
  EXPECT_FALSE(Texture2D::create(4, 100000));
  EXPECT_EQ(w.console().count("Texture2D: cannot make"), 2);
  auto t = Texture2D::create(2, 2);
  // One colour for four pixels is refused as a whole; the last check shows that not even the first
  // pixel was written.
  t->setPixels({Color::white()});
  EXPECT_EQ(w.console().count("Texture2D.setPixels"), 1);
  EXPECT_EQ(t->getPixel(-5, 9), Color::clear());  // clamped to a corner
  t->setPixel(7, 7, Color::white());              // outside: nothing
  EXPECT_EQ(t->getPixels(), std::vector<Color>(4, Color::clear()));
}

}  // namespace
}  // namespace engine::testing

/*
 * Writes colours into small buffers and compares what comes back, at 8 bits with the colour
 * classes' own conversion and at float depth with blends worked out by hand.
 */
#include "engine/render/PixelBuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

// An 8-bit buffer stores exactly what Color::toColor32 makes of a colour, and reads
// back what Color32::toColor makes of it.
TEST(PixelBuffer, EightBitsQuantiseByTheColourRule) {
  std::vector<float> values = {0.0f,
                               1.0f,
                               -0.0f,
                               -1.0f,
                               2.0f,
                               std::nanf(""),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
  for (int k = 0; k < 256; ++k) {
    values.push_back(static_cast<float>(k) / 255.0f);
    values.push_back((static_cast<float>(k) + 0.5f) / 255.0f);  // near the ties
    values.push_back(std::nextafter((static_cast<float>(k) + 0.5f) / 255.0f, 0.0f));
    values.push_back(std::nextafter((static_cast<float>(k) + 0.5f) / 255.0f, 1.0f));
  }
  // The fixed seed repeats the same values on each run, and the range goes a little past 0 and 1
  // so that out-of-range input is covered too.
  Random random(7);
  for (int i = 0; i < 2000; ++i) values.push_back(random.range(-0.1f, 1.1f));

  PixelBuffer buffer(1, 1, PixelDepth::Bits8);
  for (float v : values) {
    const Color c{v, v, v, v};
    buffer.set(0, 0, c);
    // Both sides have been through bytes, so a NaN or infinite input is still compared as an
    // ordinary number.
    ASSERT_EQ(buffer.get(0, 0), c.toColor32().toColor()) << v;
  }
}

TEST(PixelBuffer, BlendsSourceOverAndConvertsRowsForPng) {
  PixelBuffer b(2, 2, PixelDepth::Float);
  b.fill({0, 0, 1, 1});
  // Source over: red is 1 * 0.25, blue is 1 * (1 - 0.25) = 0.75, alpha is 0.25 + 0.75 = 1.
  b.blend(1, 0, {1, 0, 0, 0.25f});
  EXPECT_EQ(b.get(1, 0), Color(0.25f, 0, 0.75f, 1));
  b.blend(0, 0, {1, 1, 1, 0});  // fully transparent: nothing
  EXPECT_EQ(b.get(0, 0), Color(0, 0, 1, 1));
  b.set(0, 1, {2, -1, 0.5f, 1});
  const auto rgba = b.toRgba8TopDown();  // top row first, floats clamped
  ASSERT_EQ(rgba.size(), 16u);
  EXPECT_EQ((std::vector<int>(rgba.begin(), rgba.begin() + 4)),
            (std::vector<int>{255, 0, 128, 255}));
  // Bytes 12 to 15 are the last pixel, (1, 0) at the bottom right: 0.25 * 255 = 63.75 gives 64 and
  // 0.75 * 255 = 191.25 gives 191.
  EXPECT_EQ((std::vector<int>(rgba.begin() + 12, rgba.end())), (std::vector<int>{64, 0, 191, 255}));
}

}  // namespace
}  // namespace engine

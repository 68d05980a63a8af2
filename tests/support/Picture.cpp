/*
 * Renders the current engine's screen, optionally stores it as the reference, then decodes the
 * reference and compares the two byte by byte. A run that writes the reference still goes through
 * the comparison.
 */
#include "support/Picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"

namespace engine::testing {

namespace {

// The mean runs over all RGBA bytes, so a small area may differ strongly: 100 by 100 pixels are
// 40000 bytes, and a summed difference of up to 20000 passes.
constexpr double kMeanTolerance = 0.5;  // per channel, out of 255

void writePng(const std::filesystem::path& to, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
  const auto png = encodePng(width, height, rgba);
  std::ofstream(to, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace

void expectScreenLike(const std::filesystem::path& reference) {
  const PixelBuffer& shot = Engine::current().service<RenderSystem>().renderScreen();
  const std::vector<std::uint8_t> actual = shot.toRgba8TopDown();
  const int width = shot.width(), height = shot.height();
  if (std::getenv("SE_WRITE_REFERENCE")) {
    std::filesystem::create_directories(reference.parent_path());
    writePng(reference, width, height, actual);
  }
  std::ifstream in(reference, std::ios::binary);
  ASSERT_TRUE(in) << "no reference picture at " << reference;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto expected = decodePng(bytes);
  ASSERT_TRUE(expected);
  // The sizes must match before the loop below, which indexes both pictures with the same i. A
  // failed ASSERT returns here, so no "-actual.png" is written.
  ASSERT_EQ(expected->width, width);
  ASSERT_EQ(expected->height, height);
  long long total = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) total += std::abs(actual[i] - expected->rgba[i]);
  const double mean = static_cast<double>(total) / static_cast<double>(actual.size());
  if (mean > kMeanTolerance)
    writePng(reference.stem().string() + "-actual.png", width, height, actual);
  EXPECT_LE(mean, kMeanTolerance) << reference.stem();
}

}  // namespace engine::testing

/*
 * Renders the current engine's screen, loads the stored picture of that name and fails when the
 * two differ by more than 0.5 per byte on average. In writing mode the shot is saved first and
 * then takes the same path, so a picture that was not written or cannot be decoded still fails.
 */
#pragma once
// The rendered screen against its picture checked in under tests/game/<area>/reference
// (SE_WRITE_REFERENCE=1 writes it), within a small tolerance for glyph rasterising. A
// picture that differs is also written beside the test run as <name>-actual.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"

namespace game::testing {

inline void expectPicture(const std::string& name, const std::string& area = "scenes") {
  const engine::PixelBuffer& shot =
      engine::Engine::current().service<engine::RenderSystem>().renderScreen();
  const std::vector<std::uint8_t> actual = shot.toRgba8TopDown();
  const int width = shot.width(), height = shot.height();
  const auto file = std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" / "game" /
                    area / "reference" / (name + ".png");
  auto write = [&](const std::filesystem::path& to) {
    const auto png = engine::encodePng(width, height, actual);
    std::ofstream(to, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  };
  if (std::getenv("SE_WRITE_REFERENCE")) {
    std::filesystem::create_directories(file.parent_path());
    write(file);
  }
  std::ifstream in(file, std::ios::binary);
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_TRUE(in) << "no reference picture at " << file;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  auto reference = engine::decodePng(bytes);
  ASSERT_TRUE(reference);
  // Both sizes must agree first: the loop below indexes the reference by the shot's length.
  ASSERT_EQ(reference->width, width);
  ASSERT_EQ(reference->height, height);
  long long total = 0;
  for (std::size_t i = 0; i < actual.size(); ++i)
    total += std::abs(actual[i] - reference->rgba[i]);
  // The mean runs over all four channels. A 270x480 shot has 518400 bytes, so a total difference
  // of up to 259200 passes.
  const double mean = static_cast<double>(total) / static_cast<double>(actual.size());
  if (mean > 0.5) write(name + "-actual.png");
  EXPECT_LE(mean, 0.5) << name;
}

}  // namespace game::testing

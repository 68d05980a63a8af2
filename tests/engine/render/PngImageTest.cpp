/*
 * Encodes flat images and decodes them under a side limit, to show that the limit is inclusive,
 * holds for width and height separately and reports why it refused.
 */
#include "engine/render/PngImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace {

// Four bytes per pixel; the cast comes first so that the whole product is computed as size_t, not
// int.
std::vector<std::uint8_t> flatPng(int width, int height) {
  return encodePng(width, height,
                   std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0x80));
}

TEST(PngImage, ASideLimitRefusesLargerImagesWithTheReason) {
  // A limit of 0 or below refuses even a 1 x 1 image; it does not mean unlimited.
  struct Row {
    int width, height, maxSide;
    bool decodes;
  } rows[] = {
      {kMaxStoredPngSide, 1, kMaxStoredPngSide, true},
      {1, kMaxStoredPngSide, kMaxStoredPngSide, true},
      {kMaxStoredPngSide + 1, 1, kMaxStoredPngSide, false},
      {1, kMaxStoredPngSide + 1, kMaxStoredPngSide, false},
      {kMaxStoredPngSide + 1, 1, kMaxPngSide, true},  // the default limit
      {1, 1, 0, false},
      {1, 1, -5, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.width) + " x " + std::to_string(r.height) + " at most " +
                 std::to_string(r.maxSide));
    std::string why;
    auto image = decodePng(flatPng(r.width, r.height), &why, r.maxSide);
    EXPECT_EQ(image.has_value(), r.decodes);
    if (image) EXPECT_EQ(image->width * image->height, r.width * r.height);
    // The text shows that the limit caused the refusal, not some other decoding failure.
    if (!r.decodes) EXPECT_NE(why.find("larger than"), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace engine

/*
 * Stores, fills, copies and converts pixels held as bytes or floats. The depth decides which of
 * the two vectors holds the pixels while the other stays empty, so each method branches on it
 * before touching storage. Rows are flipped on the way to and from top-down byte images.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace engine {

using detail::expand;
using detail::quantise;

PixelBuffer::PixelBuffer(int width, int height, PixelDepth depth) : depth_(depth) {
  resize(width, height);
}

void PixelBuffer::resize(int width, int height) {
  // Negative sizes become 0, giving an empty buffer.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // Widened before multiplying, so the product is not computed in int.
  const auto n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // Emptying and reassigning resets each pixel, so no earlier content survives a resize, even to
  // the same size.
  bytes_.clear();
  floats_.clear();
  if (depth_ == PixelDepth::Bits8)
    bytes_.assign(n, Color32{});
  else
    floats_.assign(n, Color{});
}

void PixelBuffer::fill(const Color& c) {
  if (depth_ == PixelDepth::Bits8)
    std::fill(bytes_.begin(), bytes_.end(), quantise(c));
  else
    std::fill(floats_.begin(), floats_.end(), c);
}

// Equal depths copy the stored values unchanged; differing depths convert each pixel, and float to
// 8 bits clamps and rounds.
void PixelBuffer::copyFrom(const PixelBuffer& from, int sx, int sy, int w, int h, int dx, int dy) {
  for (int y = 0; y < h; ++y) {
    const auto s = static_cast<std::size_t>(sy + y) * from.width_ + sx;
    const auto d = static_cast<std::size_t>(dy + y) * width_ + dx;
    for (int x = 0; x < w; ++x) {
      if (depth_ == PixelDepth::Bits8)
        bytes_[d + x] =
            from.depth_ == PixelDepth::Bits8 ? from.bytes_[s + x] : quantise(from.floats_[s + x]);
      else
        floats_[d + x] =
            from.depth_ == PixelDepth::Bits8 ? expand(from.bytes_[s + x]) : from.floats_[s + x];
    }
  }
}

std::vector<std::uint8_t> PixelBuffer::toRgba8TopDown() const {
  static_assert(sizeof(Color32) == 4, "a stored pixel is its four RGBA bytes");
  const auto w = static_cast<std::size_t>(width_);
  std::vector<std::uint8_t> out(w * static_cast<std::size_t>(height_) * 4);
  std::uint8_t* o = out.data();
  // Walks rows downwards while the output advances: at height 3, row 2 is written first and row 0
  // last.
  for (int y = height_ - 1; y >= 0; --y, o += w * 4) {
    const std::size_t row = static_cast<std::size_t>(y) * w;
    if (depth_ == PixelDepth::Bits8) {
      std::memcpy(o, bytes_.data() + row, w * 4);
      continue;
    }
    for (std::size_t x = 0; x < w; ++x) {
      const Color32 c = quantise(floats_[row + x]);
      o[x * 4] = c.r;
      o[x * 4 + 1] = c.g;
      o[x * 4 + 2] = c.b;
      o[x * 4 + 3] = c.a;
    }
  }
  return out;
}

// Keeps the buffer's depth but replaces its size and content. The input must hold width x height x
// 4 bytes, as nothing here checks its length.
void PixelBuffer::fromRgba8TopDown(int width, int height, const std::uint8_t* rgba) {
  resize(width, height);
  std::size_t o = 0;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color32 c{rgba[o], rgba[o + 1], rgba[o + 2], rgba[o + 3]};
      o += 4;
      // The first input row lands in the highest stored row: in a 2 x 2 image the first input
      // pixel goes to index 2.
      const auto i = static_cast<std::size_t>(y) * width_ + x;
      if (depth_ == PixelDepth::Bits8)
        bytes_[i] = c;
      else
        floats_[i] = expand(c);
    }
  }
}

}  // namespace engine

#include "engine/render/PixelBuffer.h"

#include <algorithm>

namespace engine {

PixelBuffer::PixelBuffer(int width, int height, PixelDepth depth) : depth_(depth) {
  resize(width, height);
}

void PixelBuffer::resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  const auto n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  bytes_.clear();
  floats_.clear();
  if (depth_ == PixelDepth::Bits8)
    bytes_.assign(n, Color32{});
  else
    floats_.assign(n, Color{});
}

Color PixelBuffer::get(int x, int y) const {
  const auto i = static_cast<std::size_t>(y) * width_ + x;
  return depth_ == PixelDepth::Bits8 ? bytes_[i].toColor() : floats_[i];
}

void PixelBuffer::set(int x, int y, const Color& c) {
  const auto i = static_cast<std::size_t>(y) * width_ + x;
  if (depth_ == PixelDepth::Bits8)
    bytes_[i] = c.toColor32();
  else
    floats_[i] = c;
}

void PixelBuffer::blend(int x, int y, const Color& s) {
  if (s.a >= 1.0f) {
    set(x, y, s);
    return;
  }
  if (s.a <= 0.0f) return;
  const Color d = get(x, y);
  const float k = 1.0f - s.a;
  set(x, y, {s.r * s.a + d.r * k, s.g * s.a + d.g * k, s.b * s.a + d.b * k, s.a + d.a * k});
}

void PixelBuffer::fill(const Color& c) {
  if (depth_ == PixelDepth::Bits8)
    std::fill(bytes_.begin(), bytes_.end(), c.toColor32());
  else
    std::fill(floats_.begin(), floats_.end(), c);
}

std::vector<std::uint8_t> PixelBuffer::toRgba8TopDown() const {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
  std::size_t o = 0;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const auto i = static_cast<std::size_t>(y) * width_ + x;
      const Color32 c = depth_ == PixelDepth::Bits8 ? bytes_[i] : floats_[i].toColor32();
      out[o++] = c.r;
      out[o++] = c.g;
      out[o++] = c.b;
      out[o++] = c.a;
    }
  }
  return out;
}

void PixelBuffer::fromRgba8TopDown(int width, int height, const std::uint8_t* rgba) {
  resize(width, height);
  std::size_t o = 0;
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) {
      const Color32 c{rgba[o], rgba[o + 1], rgba[o + 2], rgba[o + 3]};
      o += 4;
      const auto i = static_cast<std::size_t>(y) * width_ + x;
      if (depth_ == PixelDepth::Bits8)
        bytes_[i] = c;
      else
        floats_[i] = c.toColor();
    }
  }
}

}  // namespace engine

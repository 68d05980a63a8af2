#pragma once
// A rectangle of pixels, row 0 at the bottom: 8 bits per channel (stored quantised,
// so a read gives back what a PNG would hold) or 32-bit floats per channel.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class PixelDepth : std::uint8_t { Bits8, Float };

class PixelBuffer {
 public:
  PixelBuffer() = default;
  PixelBuffer(int width, int height, PixelDepth depth);  // transparent black

  int width() const { return width_; }
  int height() const { return height_; }
  PixelDepth depth() const { return depth_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Color get(int x, int y) const;                  // unchecked
  void set(int x, int y, const Color& c);         // unchecked; quantised at 8 bits
  void blend(int x, int y, const Color& source);  // source over, unchecked
  void fill(const Color& c);                      // every pixel
  void resize(int width, int height);             // transparent black
  // RGBA bytes, rows from the top (as PNG stores them); floats clamped to [0, 1].
  std::vector<std::uint8_t> toRgba8TopDown() const;
  void fromRgba8TopDown(int width, int height, const std::uint8_t* rgba);

 private:
  int width_ = 0, height_ = 0;
  PixelDepth depth_ = PixelDepth::Bits8;
  std::vector<Color32> bytes_;  // Bits8
  std::vector<Color> floats_;   // Float
};

}  // namespace engine

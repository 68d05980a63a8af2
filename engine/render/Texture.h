#pragma once
// Base of the images a material, a sprite or a blit can read.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

enum class FilterMode : std::uint8_t {
  Point,
  Bilinear,
  Trilinear
};  // kept; drawing samples nearest

class Texture : public Object {
 public:
  std::string_view typeName() const override { return "Texture"; }

  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode = FilterMode::Bilinear;

  // What drawing and blits read (for a Texture2D: the pixels of its last apply).
  virtual const PixelBuffer& drawnPixels() const = 0;

 protected:
  Texture(int width, int height) : width_(width), height_(height) {}
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine

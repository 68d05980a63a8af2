// Decoding outside bytes as PNG: refused, or an image that encodes and decodes
// back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/PngImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = engine::decodePng(std::span<const std::uint8_t>(data, size));
  if (!image) return 0;
  auto bytes = engine::encodePng(image->width, image->height, image->rgba);
  auto again = engine::decodePng(bytes);
  if (!again || again->rgba != image->rgba) __builtin_trap();
  return 0;
}

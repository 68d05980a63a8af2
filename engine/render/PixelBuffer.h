#pragma once
// A rectangle of pixels, row 0 at the bottom: 8 bits per channel (stored quantised,
// so a read gives back what a PNG would hold) or 32-bit floats per channel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
  // 8-bit buffers only, unchecked: the stored bytes.
  Color32 get8(int x, int y) const { return bytes_[static_cast<std::size_t>(y) * width_ + x]; }
  void set8(int x, int y, Color32 c) { bytes_[static_cast<std::size_t>(y) * width_ + x] = c; }
  // 8-bit buffers only: the first pixel of row y (a row is width() pixels).
  Color32* row8(int y) { return bytes_.data() + static_cast<std::size_t>(y) * width_; }
  const Color32* row8(int y) const { return bytes_.data() + static_cast<std::size_t>(y) * width_; }
  void fill(const Color& c);  // every pixel
  // The w x h pixels at (sx, sy) of `from` to (dx, dy); the caller keeps both inside.
  void copyFrom(const PixelBuffer& from, int sx, int sy, int w, int h, int dx, int dy);
  void resize(int width, int height);  // transparent black
  // RGBA bytes, rows from the top (as PNG stores them); floats clamped to [0, 1].
  std::vector<std::uint8_t> toRgba8TopDown() const;
  void fromRgba8TopDown(int width, int height, const std::uint8_t* rgba);

 private:
  int width_ = 0, height_ = 0;
  PixelDepth depth_ = PixelDepth::Bits8;
  std::vector<Color32> bytes_;  // Bits8
  std::vector<Color> floats_;   // Float
};

namespace detail {

static_assert(sizeof(Color) == 4 * sizeof(float), "a colour is its four channels in a row");

// Color::toColor32's rule (clamp to [0, 1], x 255, to nearest with ties to even) and
// Color32::toColor's, at the speed a per-pixel loop needs.
[[gnu::always_inline]] inline std::uint8_t channelToByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  const float x = v * 255.0f;
  int i = static_cast<int>(x);
  const float f = x - static_cast<float>(i);
  if (f > 0.5f || (f == 0.5f && (i & 1))) ++i;
  return static_cast<std::uint8_t>(i);
}
[[gnu::always_inline]] inline Color32 quantise(const Color& c) {
#if defined(__SSE2__)
  // The same rule on four lanes: max() turns NaN to 0, and the conversion rounds to
  // nearest with ties to even.
  const __m128 v = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(&c.r), _mm_setzero_ps()), _mm_set1_ps(1.0f));
  const __m128i i = _mm_cvtps_epi32(_mm_mul_ps(v, _mm_set1_ps(255.0f)));
  const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(i, i), _mm_setzero_si128());
  Color32 out;
  const int packed = _mm_cvtsi128_si32(bytes);
  std::memcpy(&out, &packed, sizeof out);
  return out;
#else
  return {channelToByte(c.r), channelToByte(c.g), channelToByte(c.b), channelToByte(c.a)};
#endif
}
inline constexpr auto kByteToFloat = [] {
  std::array<float, 256> v{};
  for (int i = 0; i < 256; ++i) v[i] = static_cast<float>(i) / 255.0f;
  return v;
}();
[[gnu::always_inline]] inline Color expand(const Color32& c) {
  return {kByteToFloat[c.r], kByteToFloat[c.g], kByteToFloat[c.b], kByteToFloat[c.a]};
}

}  // namespace detail

// Per-pixel calls are inline: the rasteriser makes one per covered pixel.
[[gnu::always_inline]] inline Color PixelBuffer::get(int x, int y) const {
  const auto i = static_cast<std::size_t>(y) * width_ + x;
  return depth_ == PixelDepth::Bits8 ? detail::expand(bytes_[i]) : floats_[i];
}

[[gnu::always_inline]] inline void PixelBuffer::set(int x, int y, const Color& c) {
  const auto i = static_cast<std::size_t>(y) * width_ + x;
  if (depth_ == PixelDepth::Bits8)
    bytes_[i] = detail::quantise(c);
  else
    floats_[i] = c;
}

[[gnu::always_inline]] inline void PixelBuffer::blend(int x, int y, const Color& s) {
  if (s.a >= 1.0f) {
    set(x, y, s);
    return;
  }
  if (s.a <= 0.0f) return;
  const Color d = get(x, y);
  const float k = 1.0f - s.a;
  set(x, y, {s.r * s.a + d.r * k, s.g * s.a + d.g * k, s.b * s.a + d.b * k, s.a + d.a * k});
}

}  // namespace engine

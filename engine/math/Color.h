#pragma once
// Colours: RGBA in floats (0 to 1, not clamped) and RGBA in 8 bits.
#include <cstdint>

#include "engine/math/Vector.h"

namespace engine {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;  // a default colour is transparent black

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }  // same r, g, b
  Color32 toColor32() const;  // each channel clamped to [0, 1], x 255, ties to even
  Vector4 toVector4() const { return {r, g, b, a}; }
  static Color fromVector4(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

  // Per channel.
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
  friend Color operator*(float k, Color x) { return x * k; }
  friend Color operator/(Color x, float k) { return {x.r / k, x.g / k, x.b / k, x.a / k}; }
  bool operator==(const Color&) const = default;  // exact; see approxEqual
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  Color toColor() const;  // each channel / 255
  bool operator==(const Color32&) const = default;
};

Color lerp(const Color& from, const Color& to, float t);  // per channel, t clamped to [0, 1]
bool approxEqual(const Color& x, const Color& y);         // squared distance < 1e-10

}  // namespace engine

/*
 * Converts colours between float and 8-bit channels, blends them and compares them, treating alpha
 * like the other channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Rounding.h"
#include "engine/math/Scalar.h"

namespace engine {

namespace {
std::uint8_t toByte(float v) {
  // The clamp keeps the cast from wrapping; 0.5 becomes 127.5 and goes to the even 128.
  return static_cast<std::uint8_t>(roundToInt(clamp01(v) * 255.0f));
}
}  // namespace

Color32 Color::toColor32() const {
  return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

Color Color32::toColor() const {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color lerp(const Color& from, const Color& to, float t) {
  return from + (to - from) * clamp01(t);
}

bool approxEqual(const Color& x, const Color& y) {
  return approxEqual(x.toVector4(), y.toVector4());
}

}  // namespace engine

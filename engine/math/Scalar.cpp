/*
 * Clamps, blends and steps plain numbers; the clamped lerp and clamp01 both rest on clamp, which
 * returns NaN unchanged because both its comparisons fail.
 */
#include "engine/math/Scalar.h"

#include <cmath>

namespace engine {

float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}
float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

float moveTowards(float current, float target, float maxDelta) {
  // Returning target itself ends the motion exactly: from 9 towards 10 by 3 gives 10, not 12.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine

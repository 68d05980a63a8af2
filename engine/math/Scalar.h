#pragma once
// Scalar helpers with the game's conventions: lerps clamp t to [0, 1] unless they say otherwise.

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = 0.017453292f;  // degrees to radians
inline constexpr float kRad2Deg = 57.29578f;     // radians to degrees

inline float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}  // lo wins over hi
inline int clamp(int v, int lo, int hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline float clamp01(float v) {
  return clamp(v, 0.0f, 1.0f);
}
inline float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}  // t clamped
inline float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}  // t as is
float moveTowards(float current, float target,
                  float maxDelta);  // step of at most maxDelta, no overshoot

}  // namespace engine

#pragma once
// Scalar helpers with the game's conventions: lerps clamp t to [0, 1] unless they say otherwise.

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = 0.017453292f;  // degrees to radians
inline constexpr float kRad2Deg = 57.29578f;     // radians to degrees

float clamp(float v, float lo, float hi);  // within [lo, hi]; lo wins if lo > hi
int clamp(int v, int lo, int hi);
float clamp01(float v);                                          // within [0, 1]
float lerp(float a, float b, float t);                           // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);                  // t as is
float moveTowards(float current, float target, float maxDelta);  // at most maxDelta, no overshoot

}  // namespace engine

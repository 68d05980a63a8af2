/*
 * Measures, normalises, blends and compares vectors on top of glm's dot and cross products. The 2D
 * and 3D overloads of normalise and of the angle functions share one template each, so a change to
 * a threshold there reaches both sizes. Signed angles take their size from the unsigned one and
 * only their sign from a cross product.
 */
#include "engine/math/Vector.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"

namespace engine {

namespace {
template <class V>
V normaliseImpl(const V& v) {
  float m = std::sqrt(glm::dot(v, v));
  return m > kNormaliseEpsilon ? v / m : V(0.0f);
}

template <class V>
float angleImpl(const V& from, const V& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can carry the cosine of parallel vectors just past 1, where acos would return NaN.
  return std::acos(clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * kRad2Deg;
}
}  // namespace

float magnitude(const Vector2& v) {
  return std::sqrt(glm::dot(v, v));
}
float magnitude(const Vector3& v) {
  return std::sqrt(glm::dot(v, v));
}
float sqrMagnitude(const Vector2& v) {
  return glm::dot(v, v);
}
float sqrMagnitude(const Vector3& v) {
  return glm::dot(v, v);
}
Vector2 normalise(const Vector2& v) {
  return normaliseImpl(v);
}
Vector3 normalise(const Vector3& v) {
  return normaliseImpl(v);
}
float distance(const Vector2& a, const Vector2& b) {
  return magnitude(a - b);
}
float distance(const Vector3& a, const Vector3& b) {
  return magnitude(a - b);
}
bool approxEqual(const Vector2& a, const Vector2& b) {
  // Squared length against a squared tolerance: points less than 1e-5 apart count as equal,
  // without a square root.
  return sqrMagnitude(a - b) < 1e-10f;
}
bool approxEqual(const Vector3& a, const Vector3& b) {
  return sqrMagnitude(a - b) < 1e-10f;
}
bool approxEqual(const Vector4& a, const Vector4& b) {
  Vector4 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

Vector2 lerp(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * clamp01(t);
}
Vector3 lerp(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * clamp01(t);
}
Vector2 lerpUnclamped(const Vector2& a, const Vector2& b, float t) {
  return a + (b - a) * t;
}
Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) {
  return a + (b - a) * t;
}

Vector3 moveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  Vector3 d = target - current;
  float sq = glm::dot(d, d);
  // The zero test comes first to keep the division below from 0 / 0. A negative maxDistance must
  // not reach the squared comparison, where -2 would pass for 2; it steps away from target
  // instead.
  if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
  return current + d / std::sqrt(sq) * maxDistance;
}

float angle(const Vector2& from, const Vector2& to) {
  return angleImpl(from, to);
}
float angle(const Vector3& from, const Vector3& to) {
  return angleImpl(from, to);
}

float signedAngle(const Vector2& from, const Vector2& to) {
  float a = angleImpl(from, to);
  // The z part of the cross product: from (1, 0) to (0, 1) it is 1, giving +90, and the reverse
  // gives -90. Opposite vectors give 0 there and so +180.
  return from.x * to.y - from.y * to.x < 0.0f ? -a : a;
}

float signedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float a = angleImpl(from, to);
  // Only the sign of the dot product counts, so axis need not have unit length.
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -a : a;
}

}  // namespace engine

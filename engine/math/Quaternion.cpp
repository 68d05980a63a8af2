/*
 * Builds, reads back and blends rotations held as glm quaternions, taking and returning degrees
 * but working in radians inside. Directions and axes go through normalise first, and those too
 * short to have a direction give the identity instead of a division by zero. euler and eulerAngles
 * form a pair: both rely on the product Y * X * Z, so a change of order in one needs the same
 * change in the other.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Scalar.h"

namespace engine {

namespace {
// fmod keeps the sign of d, so negative results need one more turn: -90 gives 270, 725 gives 5.
float wrapDegrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0.0f) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;  // fmod of a tiny negative can round up to 360
}
}  // namespace

Quaternion euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * kDeg2Rad, vec3::right);
  Quaternion qy = glm::angleAxis(y * kDeg2Rad, vec3::up);
  Quaternion qz = glm::angleAxis(z * kDeg2Rad, vec3::forward);
  return qy * qx * qz;
}

Quaternion euler(const Vector3& degrees) {
  return euler(degrees.x, degrees.y, degrees.z);
}

Vector3 eulerAngles(const Quaternion& q) {
  // Rotation matrix entries of R = Ry * Rx * Rz (row, column).
  Quaternion n = normalise(q);
  float x = n.x, y = n.y, z = n.z, w = n.w;
  float m12 = 2.0f * (y * z - w * x);
  float sinX = clamp(-m12, -1.0f, 1.0f);
  float ax, ay, az;
  // Within about 0.08 degrees of a quarter turn about x, the four entries below shrink towards
  // zero and atan2 would read mostly rounding noise.
  if (std::fabs(sinX) < 0.999999f) {
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    ax = std::asin(sinX);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: only y - z (or y + z) is known; put it all into y.
    float m20 = 2.0f * (x * z - w * y);
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    ax = sinX > 0.0f ? kPi / 2.0f : -kPi / 2.0f;
    ay = std::atan2(-m20, m00);
    az = 0.0f;
  }
  return {wrapDegrees(ax * kRad2Deg), wrapDegrees(ay * kRad2Deg), wrapDegrees(az * kRad2Deg)};
}

Quaternion angleAxis(float degrees, const Vector3& axis) {
  Vector3 a = normalise(axis);
  if (a == vec3::zero) return identityRotation();
  return glm::angleAxis(degrees * kDeg2Rad, a);
}

Quaternion fromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = normalise(from), b = normalise(to);
  if (a == vec3::zero || b == vec3::zero) return identityRotation();
  float d = glm::dot(a, b);
  if (d >= 1.0f - 1e-6f) return identityRotation();
  if (d <= -1.0f + 1e-6f) {
    // Opposite: half a turn about any axis perpendicular to `from`.
    Vector3 axis = glm::cross(vec3::right, a);
    if (sqrMagnitude(axis) < 1e-6f) axis = glm::cross(vec3::up, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  Vector3 c = glm::cross(a, b);
  // s is twice the cosine of half the angle and c is as long as the sine of the whole angle, so c
  // / s has the sine of the half angle as length. At 90 degrees d is 0, s about 1.414 and w about
  // 0.707.
  float s = std::sqrt((1.0f + d) * 2.0f);
  return glm::normalize(Quaternion(s * 0.5f, c.x / s, c.y / s, c.z / s));
}

Quaternion lookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = normalise(forward);
  if (f == vec3::zero) return identityRotation();
  Vector3 r = glm::cross(up, f);
  if (sqrMagnitude(r) < 1e-12f) return fromToRotation(vec3::forward, f);  // up along forward
  r = glm::normalize(r);
  // up need not be perpendicular to forward: rebuilding u from f and r keeps the columns
  // orthonormal, as quat_cast expects.
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: the turned x, y and z axes
  return glm::normalize(glm::quat_cast(m));
}

Quaternion inverse(const Quaternion& q) {
  return glm::inverse(q);
}

Vector3 rotate(const Quaternion& q, const Vector3& v) {
  return q * v;
}

Quaternion lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = clamp01(t);
  // b and -b are the same rotation; the one nearer to a gives the shorter arc.
  Quaternion e = glm::dot(a, b) < 0.0f ? -b : b;
  return normalise(Quaternion(a.w + (e.w - a.w) * t, a.x + (e.x - a.x) * t, a.y + (e.y - a.y) * t,
                              a.z + (e.z - a.z) * t));
}

Quaternion slerp(const Quaternion& a, const Quaternion& b, float t) {
  return normalise(glm::slerp(a, b, clamp01(t)));
}

// The dot product of unit quaternions is the cosine of half the angle: 0.7071 gives 45 * 2 = 90
// degrees. Differences under about 0.16 degrees read as 0.
float angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fmin(std::fabs(glm::dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

bool approxEqual(const Quaternion& a, const Quaternion& b) {
  return glm::dot(a, b) > 1.0f - 1e-6f;
}

Quaternion normalise(const Quaternion& q) {
  float len = std::sqrt(glm::dot(q, q));
  if (len < 1e-12f) return identityRotation();
  return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

}  // namespace engine

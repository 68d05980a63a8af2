#pragma once
// Rotations. Euler angles are degrees applied Z, then X, then Y (about the fixed axes)
// and read back in [0, 360). glm's operators apply: q1 * q2 turns by q2 then q1.
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace engine {

using Quaternion = glm::quat;  // w, x, y, z; Quaternion(1, 0, 0, 0) is the identity

inline Quaternion identityRotation() {
  return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Quaternion euler(float x, float y, float z);  // from Euler degrees (Z, X, Y)
Quaternion euler(const Vector3& degrees);
Vector3 eulerAngles(const Quaternion& q);                  // Euler degrees in [0, 360)
Quaternion angleAxis(float degrees, const Vector3& axis);  // identity for a zero axis
// The shortest turn taking from's direction to to's; identity for a zero vector.
Quaternion fromToRotation(const Vector3& from, const Vector3& to);
Quaternion lookRotation(const Vector3& forward, const Vector3& up = vec3::up);  // +z to forward
Quaternion inverse(const Quaternion& q);                                        // the opposite turn
Vector3 rotate(const Quaternion& q, const Vector3& v);  // v turned by q (same as q * v)
// Both take the shorter way round and clamp t to [0, 1]; lerp is normalised linear.
Quaternion lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);
float angle(const Quaternion& a, const Quaternion& b);       // degrees between two rotations
bool approxEqual(const Quaternion& a, const Quaternion& b);  // dot product > 0.999999
Quaternion normalise(const Quaternion& q);                   // identity for a zero quaternion

}  // namespace engine

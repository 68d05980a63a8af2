#pragma once
// 4 x 4 matrices (glm, column-major, column vectors): m * v, glm::inverse(m).
#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"

namespace engine {

using Matrix4x4 = glm::mat4;

// Scales, then turns, then moves.
Matrix4x4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Vector3 multiplyPoint(const Matrix4x4& m, const Vector3& p);   // with translation and the w divide
Vector3 multiplyVector(const Matrix4x4& m, const Vector3& v);  // without translation

}  // namespace engine

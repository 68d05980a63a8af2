/*
 * Builds transforms and applies them to points, which take w = 1, and to directions, which take w
 * = 0 and so ignore translation.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4x4 m = glm::mat4_cast(rotation);
  // m[0] to m[2] are columns, so scaling them applies the scale before the rotation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vector4(position, 1.0f);
  return m;
}

Vector3 multiplyPoint(const Matrix4x4& m, const Vector3& p) {
  Vector4 r = m * Vector4(p, 1.0f);
  // A degenerate w leaves the point undivided rather than infinite.
  if (std::fabs(r.w) < 1e-30f) return Vector3(r);
  return Vector3(r) / r.w;
}

Vector3 multiplyVector(const Matrix4x4& m, const Vector3& v) {
  return Vector3(m * Vector4(v, 0.0f));
}

}  // namespace engine

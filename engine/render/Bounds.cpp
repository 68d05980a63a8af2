/*
 * Grows and tests boxes through their min and max corners, converting back to centre and
 * half-size.
 */
#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

void Bounds::encapsulate(const Vector3& point) {
  *this = minMax(glm::min(min(), point), glm::max(max(), point));
}

bool Bounds::contains(const Vector3& p) const {
  const Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Bounds transformBounds(const Matrix4x4& m, const Bounds& local) {
  const Vector3 lo = local.min(), hi = local.max();
  // Starts at corner 0, not at a default box, which would pull in the origin.
  Bounds out(multiplyPoint(m, lo), Vector3(0.0f));
  // Bits of `i` pick the corner: 5 takes hi.x, lo.y, hi.z.
  for (int i = 1; i < 8; ++i)
    out.encapsulate(
        multiplyPoint(m, {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
  return out;
}

}  // namespace engine

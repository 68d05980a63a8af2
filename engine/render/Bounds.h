#pragma once
// An axis-aligned box: centre and half-size.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};  // half the size

  Bounds() = default;
  Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
  static Bounds minMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, max - min};
  }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void encapsulate(const Vector3& point);     // grows to hold the point
  bool contains(const Vector3& point) const;  // edges included
  bool operator==(const Bounds&) const = default;
};

// The world box around a local box carried by a transform matrix (its eight corners).
Bounds transformBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace engine

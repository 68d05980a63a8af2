#pragma once
// Shape builders: the usual solids as mesh data, centred on the origin, with outward
// normals, clockwise-from-the-front triangles (Mesh.h) and texture coordinates that cover
// the picture once (no two places of a surface share a texel).
//
// Solids of revolution turn about y: u runs once round (0.5 faces -z, rising to +x there),
// v along the profile from its first point (0) to its last (1). The box lays its faces
// out in a 3 x 2 grid: front (-z), right (+x), back (+z) in the lower row, left (-x),
// top (+y), bottom (-y) in the upper, each upright as seen from outside (the top's up is
// +z, the bottom's -z).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {

struct MeshData {
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // Adds `other` carried by `placement`, its texture coordinates squeezed into `uvRect`
  // (0 to 1 on both axes), so pieces put together still cover the picture once.
  void append(const MeshData& other, const Matrix4x4& placement = Matrix4x4(1.0f),
              const Rect& uvRect = Rect{0, 0, 1, 1});
  Ref<Mesh> toMesh(std::string name = "") const;
};

namespace shapes {

MeshData box(const Vector3& size);
MeshData sphere(float radius, int segments = 24, int rings = 12);
MeshData ellipsoid(const Vector3& radii, int segments = 24, int rings = 12);
// Two half spheres joined by a cylinder; `height` is the whole length (at least 2 radius).
MeshData capsule(float radius, float height, int segments = 20, int rings = 12);
MeshData cylinder(float radius, float height, int segments = 24);  // capped
MeshData cone(float radius, float height, int segments = 24);      // apex at +y
// A profile of (radius, y) points, first to last, turned about y. Smooth shades across
// the profile's points; otherwise each segment is flat along the profile (hard rims).
MeshData lathe(const std::vector<Vector2>& profile, int segments = 24, bool smooth = true);
// An egg of that width and height: the narrower end at +y.
MeshData egg(float width, float height, int segments = 24, int rings = 16);

}  // namespace shapes
}  // namespace engine

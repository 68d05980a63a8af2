/*
 * Creates meshes through the render system and derives normals and bounds from their vertices and
 * triangles. Only the bounds follow a vertex change by themselves.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Ref<Mesh> Mesh::create(std::string name) {
  auto& m = Engine::current().service<RenderSystem>().make<Mesh>();
  m.setName(std::move(name));
  return Ref<Mesh>(m);
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  recalculateBounds();
}

void Mesh::recalculateNormals() {
  std::vector<Vector3> sum(vertices_.size(), Vector3(0.0f));
  const int n = static_cast<int>(vertices_.size());
  // One or two indices left over after the last full triangle are ignored.
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    // The cross product is left unnormalised: its length is twice the face's area, so larger faces
    // weigh more in the sum.
    const Vector3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    sum[a] += face, sum[b] += face, sum[c] += face;
  }
  for (auto& v : sum) v = normalise(v);
  normals_ = std::move(sum);
}

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starts from a vertex, not the origin, which would otherwise be included in the box.
  bounds_ = Bounds(vertices_.front(), Vector3(0.0f));
  for (const auto& v : vertices_) bounds_.encapsulate(v);
}

}  // namespace engine

#pragma once
// Mesh: vertices (optional) and the local bounds drawing uses. One sub-mesh.
// Made by create(); owned by the engine (RenderSystem.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh : public Object {
 public:
  std::string_view typeName() const override { return "Mesh"; }

  static Ref<Mesh> create(std::string name = "");

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void setVertices(std::vector<Vector3> vertices);  // also recalculates the bounds
  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }
  void recalculateBounds();  // around the vertices; empty at the origin without any
  int subMeshCount() const { return 1; }

 private:
  friend class RenderSystem;
  Mesh() = default;
  std::vector<Vector3> vertices_;
  Bounds bounds_;
};

}  // namespace engine

#include "engine/render/Mesh.h"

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

void Mesh::recalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  bounds_ = Bounds(vertices_.front(), Vector3(0.0f));
  for (const auto& v : vertices_) bounds_.encapsulate(v);
}

}  // namespace engine

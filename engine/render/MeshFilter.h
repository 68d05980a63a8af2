#pragma once
// MeshFilter: the mesh a MeshRenderer on the same object draws.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  ENGINE_TYPE(MeshFilter, Component)

 public:
  Ref<Mesh> mesh;
};

}  // namespace engine

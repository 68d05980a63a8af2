#pragma once
// Light: a directional light shining along its transform's forward (+z). Surfaces of the
// lit shader ("Standard") on meshes show colour x (ambient + colour x intensity x the
// cosine to the light); the ambient term is RenderSystem::ambientLight. The first enabled
// light on an active object lights every camera's view; without one, meshes show their
// colour unlit.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RenderSystem;

class Light : public Component {
  ENGINE_TYPE(Light, Component)

 public:
  Light();
  ~Light() override;

  Color color = Color::white();
  float intensity = 1;

  Vector3 direction() const;  // where the light travels (world, unit length)

 private:
  RenderSystem* system_;
};

}  // namespace engine

/*
 * Keeps each light registered with the render system from construction to destruction, and takes
 * its direction from the transform.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Light::Light() : system_(&Engine::current().service<RenderSystem>()) {
  system_->add(this);
}

Light::~Light() {
  system_->remove(this);
}

Vector3 Light::direction() const {
  return normalise(transform().forward());
}

}  // namespace engine

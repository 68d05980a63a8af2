/*
 * Looks up the object's rectangle once and turns it a little on each update; without a
 * RectTransform the cast gives null and update does nothing.
 */
#include "game/kit/core/RotateLoop.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace game {

void RotateLoop::start() {
  rectComponent = engine::Ref<engine::RectTransform>(
      dynamic_cast<engine::RectTransform*>(&gameObject().transform()));
}

void RotateLoop::update() {
  engine::RectTransform* rect = rectComponent.get();
  if (!rect) return;
  // At -200, a frame of 0.02 seconds turns it by -4 degrees.
  float degrees = rotateSpeed * engine::Engine::current().time().deltaTime();
  rect->localRotation =
      rect->localRotation * glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace game

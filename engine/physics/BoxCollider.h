#pragma once
// BoxCollider: a box of `size` around `center`, turned with its object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_TYPE(BoxCollider, Collider)

 public:
  glm::vec3 size{1.0f};  // full edge lengths in the object's local space

 protected:
  glm::vec3 dimensions(const glm::vec3& lossyScale) const override;
  btCollisionShape* makeShape(const glm::vec3& dims) const override;
  float volume(const glm::vec3& dims) const override;
};

}  // namespace engine

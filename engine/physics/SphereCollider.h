#pragma once
// SphereCollider: a sphere of `radius` around `center`; the largest axis of the lossy
// scale scales the radius.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_TYPE(SphereCollider, Collider)

 public:
  float radius = 0.5f;

 protected:
  glm::vec3 dimensions(const glm::vec3& lossyScale) const override;
  btCollisionShape* makeShape(const glm::vec3& dims) const override;
  float volume(const glm::vec3& dims) const override;
};

}  // namespace engine

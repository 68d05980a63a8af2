#pragma once
// Collider: a shape on a scene object that casts hit and bodies collide with.
//
// A collider is in the physics world while it is enabled and its object is active in
// hierarchy. It belongs to the nearest Rigidbody on its object or an ancestor (and moves
// with it); without one it is static and follows its transform. Its layer is its
// object's layer. Size and offset scale with the transform's lossy scale. A trigger
// collider takes part in no collision: it reports the colliders it begins to overlap
// through Component::onTriggerEnter (see PhysicsWorld.h). Fields are read at the next
// physics step or query.
#include <cstdint>
#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
  ENGINE_TYPE(Collider, Component)

 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  glm::vec3 center{0.0f};  // offset in the object's local space

  Rigidbody* attachedRigidbody() const;  // the body it belongs to; null when static
  int layer() const;                     // its object's layer

  void onEnable() override;
  void onDisable() override;

 protected:
  // Shape dimensions for a lossy scale (box: half extents; sphere: radius in x).
  virtual glm::vec3 dimensions(const glm::vec3& lossyScale) const = 0;
  virtual btCollisionShape* makeShape(const glm::vec3& dims) const = 0;
  virtual float volume(const glm::vec3& dims) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;

  PhysicsWorld* world_ = nullptr;  // set while in the world
  std::uint64_t epoch_ = 0;        // fresh at each entry into the world
  Rigidbody* body_ = nullptr;      // as applied
  bool solid_ = false;             // a child shape of body_ (else a standalone object)
  bool appliedTrigger_ = false;
  LogOnce badPlacement_;
  LogOnce badLayer_;
  glm::vec3 dims_{-1.0f};
  glm::vec3 pos_{0.0f};  // as applied: world placement, or relative to body_'s transform
  glm::quat rot_{1.0f, 0.0f, 0.0f, 0.0f};
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionObject> object_;
};

}  // namespace engine

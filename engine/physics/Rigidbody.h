#pragma once
// Rigidbody: puts its object under the physics simulation. One per object:
// addComponent<Rigidbody>() on an object that has one returns that one.
//
// The colliders on its object and below it (down to the next body) make its shape; its
// centre of mass is their volume-weighted centre. In the world while enabled and active.
// A dynamic body writes its placement to its transform after every physics step. Setting
// the transform of a body (or moving its parent) teleports it at the next step, query or
// call on it: a dynamic body keeps its velocities; a kinematic body, which follows its
// transform, gets no velocity from the jump, and dynamic bodies it lands in are pushed out.
// setPosition and setRotation teleport at once. Forces do nothing to a kinematic body, nor
// to a body outside the world. Bodies start awake and fall asleep after 2 s below 0.1
// units/s and 0.1 rad/s; a push, a teleport, a changed setting or shape, or losing what
// they rest on wakes them. Settings (the fields) are read at the next step, query or call.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

enum class ForceMode : std::uint8_t {
  Force,    // newtons, acting over the next physics step
  Impulse,  // newton-seconds, changing velocity at once
};

class Rigidbody : public Component {
  ENGINE_TYPE(Rigidbody, Component)

 public:
  static constexpr bool kUnique = true;
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;         // kilograms; a value that is not positive counts as 1e-7 (logged)
  bool isKinematic = false;  // switching either way clears both velocities
  bool useGravity = true;

  glm::vec3 velocity() const;                   // world units per second
  void setVelocity(const glm::vec3& v);         // ignored while kinematic
  glm::vec3 angularVelocity() const;            // radians per second, world axes
  void setAngularVelocity(const glm::vec3& w);  // ignored while kinematic
  glm::vec3 position() const;                   // its transform's world position
  void setPosition(const glm::vec3& world);     // teleport: body and transform move now
  glm::quat rotation() const;                   // its transform's world rotation
  void setRotation(const glm::quat& world);     // teleport, as setPosition
  glm::vec3 centerOfMass() const;               // from position(), along the body's axes
  glm::vec3 worldCenterOfMass() const;          // world point
  void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);  // at the centre
  void addForceAtPosition(const glm::vec3& force, const glm::vec3& point,    // world point:
                          ForceMode mode = ForceMode::Force);                // off-centre spins
  bool isSleeping() const;
  void wakeUp();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void refresh() const;    // brings this body up to date with its fields and transform
  bool simulated() const;  // in the world and dynamic

  PhysicsWorld* world_ = nullptr;  // set while in the world
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> attached_;  // colliders that belong to it, solid or trigger
  glm::vec3 com_{0.0f};
  bool shapeDirty_ = true;
  bool appliedKinematic_ = false;
  bool appliedGravity_ = true;
  float appliedMass_ = 1.0f;
  LogOnce badMass_;
  glm::vec3 syncedPos_{0.0f};  // its transform's placement when last synced
  glm::quat syncedRot_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 framePos_{0.0f};  // the simulated frame when last written to the transform
  glm::quat frameRot_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine

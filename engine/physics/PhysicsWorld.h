#pragma once
// PhysicsWorld: the engine's rigid-body world (`engine.service<PhysicsWorld>()`), made
// when the first collider or body enters it. Queries are in Physics.h.
//
// Each engine physics step (FrameLoop.h step 2, the PhysicsStep hook, after fixed updates):
//   1. the world takes the scene: static colliders and kinematic bodies take their
//      transforms' world placement, a dynamic body whose transform was set since is
//      teleported there; changed shapes, fields and attachments are applied;
//   2. one simulation step of Time::fixedStep (no substeps);
//   3. dynamic bodies write their placement back to their transforms;
//   4. trigger enters: for each pair of a trigger collider and another collider (trigger or
//      not) that began to overlap since the last step, where at least one of the two belongs
//      to a body (kinematic or dynamic), onTriggerEnter runs once on every component of each
//      side's object, with the other collider as argument; also on the components of each
//      side's body object when the collider sits below it. Disabled components get it too.
//      Pairs go in the order their colliders entered the world, the trigger's side first.
//      A collider that leaves the world (disabled, deactivated, destroyed) and comes back
//      while still overlapping begins a new overlap: one more enter.
// Then sequences waiting for a physics step resume.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Physics.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Engine;
class SceneObject;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const glm::vec3& gravity() const { return gravity_; }  // (0, -9.81, 0) by default
  void setGravity(const glm::vec3& g);                   // every body, from the next step

  bool queriesHitTriggers = true;  // what TriggerMode::UseGlobal means in casts

 private:
  friend class Collider;
  friend class Rigidbody;
  friend std::optional<RaycastHit> physics::raycast(const Ray&, float, std::uint32_t, TriggerMode);
  friend std::vector<RaycastHit> physics::raycastAll(const Ray&, float, std::uint32_t, TriggerMode);
  friend std::optional<RaycastHit> physics::boxcast(const glm::vec3&, const glm::vec3&,
                                                    const glm::vec3&, float, std::uint32_t,
                                                    TriggerMode, const glm::quat&);
  friend std::vector<RaycastHit> physics::boxcastAll(const glm::vec3&, const glm::vec3&,
                                                     const glm::vec3&, float, std::uint32_t,
                                                     TriggerMode, const glm::quat&);

  struct Cast {
    bool box = false;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f};
    glm::vec3 halfExtents{0.0f};
    glm::quat orientation{1, 0, 0, 0};
    float maxDistance = 0;
    std::uint32_t layerMask = physics::kAllLayers;
    TriggerMode triggers = TriggerMode::UseGlobal;
    bool all = false;

    static Cast ray(const Ray& r, float maxDistance, std::uint32_t layerMask, TriggerMode triggers,
                    bool all);
    static Cast sweep(const glm::vec3& center, const glm::vec3& halfExtents,
                      const glm::vec3& direction, float maxDistance, std::uint32_t layerMask,
                      TriggerMode triggers, const glm::quat& orientation, bool all);
  };
  std::vector<RaycastHit> cast(const Cast& c);

  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);

  void step();
  void sync();
  void syncBody(Rigidbody& b);
  void applySettings(Rigidbody& b);
  void configure(Rigidbody& b);
  void attach(Collider& c, Rigidbody* body);
  void detach(Collider& c);
  void updateCollider(Collider& c);
  void makeStandalone(Collider& c);
  void placeStandalone(Collider& c, bool force);
  void rebuild(Rigidbody& b);
  void syncPose(Rigidbody& b, bool force);
  void addBodyToWorld(Rigidbody& b);
  void removeBodyFromWorld(Rigidbody& b);
  void writeBack();
  void detectTriggers();
  void wakeTouching(const btCollisionObject* object);
  Rigidbody* findBody(const Collider& c) const;
  void deliverEnter(const Ref<Collider>& self, const Ref<Collider>& other);

  Engine& engine_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<Collider*> colliders_;  // in the world, in order of entry
  std::vector<Rigidbody*> bodies_;
  std::unordered_map<const SceneObject*, Rigidbody*> bodyOf_;
  std::set<std::pair<std::uint64_t, std::uint64_t>> overlapping_;  // epoch pairs, last step
  std::uint64_t nextEpoch_ = 1;
  int triggers_ = 0;  // standalone trigger objects in the world
};

}  // namespace engine

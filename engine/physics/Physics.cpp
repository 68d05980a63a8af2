#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace physics {

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  TriggerMode triggers) {
  PhysicsWorld::Cast c;
  c.origin = ray.origin;
  c.direction = ray.direction;
  c.maxDistance = maxDistance;
  c.layerMask = layerMask;
  c.triggers = triggers;
  auto hits = Engine::current().service<PhysicsWorld>().cast(c);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                   TriggerMode triggers) {
  PhysicsWorld::Cast c;
  c.origin = ray.origin;
  c.direction = ray.direction;
  c.maxDistance = maxDistance;
  c.layerMask = layerMask;
  c.triggers = triggers;
  c.all = true;
  return Engine::current().service<PhysicsWorld>().cast(c);
}

std::optional<RaycastHit> boxcast(const glm::vec3& center, const glm::vec3& halfExtents,
                                  const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask, TriggerMode triggers,
                                  const glm::quat& orientation) {
  PhysicsWorld::Cast c;
  c.box = true;
  c.origin = center;
  c.halfExtents = halfExtents;
  c.direction = direction;
  c.orientation = orientation;
  c.maxDistance = maxDistance;
  c.layerMask = layerMask;
  c.triggers = triggers;
  auto hits = Engine::current().service<PhysicsWorld>().cast(c);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> boxcastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::vec3& direction, float maxDistance,
                                   std::uint32_t layerMask, TriggerMode triggers,
                                   const glm::quat& orientation) {
  PhysicsWorld::Cast c;
  c.box = true;
  c.origin = center;
  c.halfExtents = halfExtents;
  c.direction = direction;
  c.orientation = orientation;
  c.maxDistance = maxDistance;
  c.layerMask = layerMask;
  c.triggers = triggers;
  c.all = true;
  return Engine::current().service<PhysicsWorld>().cast(c);
}

}  // namespace physics
}  // namespace engine

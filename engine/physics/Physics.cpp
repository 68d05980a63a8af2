/*
 * Describes each scene query as a PhysicsWorld::Cast and runs it in the current engine's
 * PhysicsWorld. The world returns its hits sorted by distance, so the single-hit queries take the
 * first one and the others pass the list on. The last argument of Cast::ray and Cast::sweep says
 * whether every hit is wanted.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace physics {

namespace {
// Relies on the order made by cast(): the front hit is the closest. No hits give an empty
// optional.
std::optional<RaycastHit> nearest(std::vector<RaycastHit> hits) {
  if (hits.empty()) return std::nullopt;
  return hits.front();
}
}  // namespace

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                  TriggerMode triggers) {
  return nearest(Engine::current().service<PhysicsWorld>().cast(
      PhysicsWorld::Cast::ray(ray, maxDistance, layerMask, triggers, false)));
}

std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                   TriggerMode triggers) {
  return Engine::current().service<PhysicsWorld>().cast(
      PhysicsWorld::Cast::ray(ray, maxDistance, layerMask, triggers, true));
}

// The false at the end makes cast() drop what the box overlaps at its start before it picks the
// closest hit.
std::optional<RaycastHit> boxcast(const glm::vec3& center, const glm::vec3& halfExtents,
                                  const glm::vec3& direction, float maxDistance,
                                  std::uint32_t layerMask, TriggerMode triggers,
                                  const glm::quat& orientation) {
  return nearest(Engine::current().service<PhysicsWorld>().cast(PhysicsWorld::Cast::sweep(
      center, halfExtents, direction, maxDistance, layerMask, triggers, orientation, false)));
}

std::vector<RaycastHit> boxcastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::vec3& direction, float maxDistance,
                                   std::uint32_t layerMask, TriggerMode triggers,
                                   const glm::quat& orientation) {
  return Engine::current().service<PhysicsWorld>().cast(PhysicsWorld::Cast::sweep(
      center, halfExtents, direction, maxDistance, layerMask, triggers, orientation, true));
}

}  // namespace physics

}  // namespace engine

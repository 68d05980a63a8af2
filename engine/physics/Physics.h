#pragma once
// Scene queries against the current engine's physics world.
//
// Every query first brings the world up to date with the scene as it is now (colliders
// enabled or moved this frame, bodies switched or teleported), so a cast sees what the
// transforms show. Hits are ordered by distance. A ray that starts inside a collider does
// not hit it; a box cast passes through what the box overlaps where it starts, and the
// every-hit box cast lists those first, at distance 0, normal against the sweep, point zero.
//   raycast(ray, maxDistance, layerMask, triggers)        closest hit or none
//   raycastAll(ray, maxDistance, layerMask, triggers)     every hit, nearest first
//   boxcast(center, halfExtents, direction, maxDistance, layerMask, triggers, orientation)
//   boxcastAll(...)                                       the same sweep, every hit
// The direction need not be unit length; a zero one hits nothing. An infinite (or larger)
// distance reaches kMaxDistance. A non-finite origin or direction hits nothing and logs.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; empty for a static collider
  glm::vec3 point{0.0f};     // world point on the collider's surface
  glm::vec3 normal{0.0f};    // world surface normal at the point, unit length
  float distance = 0;        // how far the ray (or the box) travelled to the hit
};

// Whether a query hits trigger colliders; UseGlobal follows PhysicsWorld::queriesHitTriggers.
enum class TriggerMode : std::uint8_t { UseGlobal, Ignore, Collide };

namespace physics {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;  // one bit per layer 0-31
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kMaxDistance = 100000.0f;

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kInfinity,
                                  std::uint32_t layerMask = kAllLayers,
                                  TriggerMode triggers = TriggerMode::UseGlobal);
std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                   std::uint32_t layerMask = kAllLayers,
                                   TriggerMode triggers = TriggerMode::UseGlobal);
// Sweeps a box of `halfExtents`, turned by `orientation`, from `center` along `direction`.
std::optional<RaycastHit> boxcast(const glm::vec3& center, const glm::vec3& halfExtents,
                                  const glm::vec3& direction, float maxDistance = kInfinity,
                                  std::uint32_t layerMask = kAllLayers,
                                  TriggerMode triggers = TriggerMode::UseGlobal,
                                  const glm::quat& orientation = glm::quat(1, 0, 0, 0));
std::vector<RaycastHit> boxcastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                   const glm::vec3& direction, float maxDistance = kInfinity,
                                   std::uint32_t layerMask = kAllLayers,
                                   TriggerMode triggers = TriggerMode::UseGlobal,
                                   const glm::quat& orientation = glm::quat(1, 0, 0, 0));

}  // namespace physics
}  // namespace engine

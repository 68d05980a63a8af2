/*
 * Puts a collider into the physics world when it is enabled and takes it out when it is disabled
 * or destroyed. The box and sphere turn their fields and the object's scale into dimensions, and
 * the world passes those same dimensions back to makeShape() and volume(). Their meaning is
 * therefore private to each shape.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// Shapes thinner than this would leave the collision margin nothing to work with.
constexpr float kMinExtent = 1e-4f;
constexpr float kMaxMargin = 0.04f;
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return world_ ? world_->findBody(*this) : nullptr;
}

int Collider::layer() const {
  return gameObject().layer;
}

void Collider::onEnable() {
  Engine::current().service<PhysicsWorld>().add(*this);
}

void Collider::onDisable() {
  if (world_) world_->remove(*this);
}

glm::vec3 BoxCollider::dimensions(const glm::vec3& lossyScale) const {
  // Half extents: size 2 at scale 3 gives 3. Negative sizes and scales count by their magnitude.
  return glm::max(0.5f * glm::abs(size) * glm::abs(lossyScale), glm::vec3(kMinExtent));
}

btCollisionShape* BoxCollider::makeShape(const glm::vec3& dims) const {
  auto* box = new btBoxShape(bullet::toBt(dims));
  // The margin lies inside the box (Bullet keeps the outer size); thin boxes get a thin one.
  float thinnest = std::min({dims.x, dims.y, dims.z});
  box->setMargin(std::min(kMaxMargin, 0.2f * thinnest));
  return box;
}

float BoxCollider::volume(const glm::vec3& dims) const {
  return 8.0f * dims.x * dims.y * dims.z;
}

glm::vec3 SphereCollider::dimensions(const glm::vec3& lossyScale) const {
  glm::vec3 s = glm::abs(lossyScale);
  // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1, 2, 4) gives
  // 2.
  return {std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), kMinExtent), 0.0f, 0.0f};
}

btCollisionShape* SphereCollider::makeShape(const glm::vec3& dims) const {
  return new btSphereShape(dims.x);
}

float SphereCollider::volume(const glm::vec3& dims) const {
  return 4.18879020f * dims.x * dims.x * dims.x;
}

}  // namespace engine

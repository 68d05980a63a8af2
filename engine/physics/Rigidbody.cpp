/*
 * Wraps one Bullet body as a component, so that game code can read, place and push it between
 * physics steps. Most calls first run refresh, which has the world sync this body with its fields
 * and transform, and then use Bullet's state or the transform. While world_ is null, refresh does
 * nothing and forces are dropped. Values that are not finite are logged and ignored before they
 * reach Bullet or the transform.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::finite;
using bullet::toBt;
using bullet::toGlm;

namespace {
bool checkFinite(const Rigidbody& b, const glm::vec3& v, const char* what) {
  if (finite(v)) return true;
  console::error(b.describe() + ": " + what + " is not finite; ignored");
  return false;
}
}  // namespace

// Bullet keeps a raw pointer to the compound shape, so shape_ must be made before body_ and
// outlive it; their declaration order in the class gives both.
Rigidbody::Rigidbody() : shape_(std::make_unique<btCompoundShape>()) {
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape_.get(), btVector3(1, 1, 1));
  info.m_friction = 0.6f;
  info.m_angularDamping = 0.05f;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  body_ = std::make_unique<btRigidBody>(info);
  // Gravity is set per body from the world's (see PhysicsWorld::configure).
  body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
}

Rigidbody::~Rigidbody() {
  if (world_) world_->remove(*this);
}

void Rigidbody::onEnable() {
  Engine::current().service<PhysicsWorld>().add(*this);
}

void Rigidbody::onDisable() {
  if (world_) world_->remove(*this);
}

void Rigidbody::refresh() const {
  if (world_) world_->syncBody(const_cast<Rigidbody&>(*this));
}

bool Rigidbody::simulated() const {
  return world_ && !appliedKinematic_;
}

glm::vec3 Rigidbody::velocity() const {
  refresh();
  return toGlm(body_->getLinearVelocity());
}

// The refresh comes before the appliedKinematic_ test so that a pending change of isKinematic
// counts, and so that its clearing of the velocities cannot wipe the new value afterwards. Outside
// the world the velocity is stored without waking the body.
void Rigidbody::setVelocity(const glm::vec3& v) {
  refresh();
  if (!checkFinite(*this, v, "velocity") || appliedKinematic_) return;
  body_->setLinearVelocity(toBt(v));
  if (world_) body_->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  refresh();
  return toGlm(body_->getAngularVelocity());
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  refresh();
  if (!checkFinite(*this, w, "angular velocity") || appliedKinematic_) return;
  body_->setAngularVelocity(toBt(w));
  if (world_) body_->activate(true);
}

glm::vec3 Rigidbody::position() const {
  refresh();
  return transform().position();
}

void Rigidbody::setPosition(const glm::vec3& world) {
  if (!checkFinite(*this, world, "position")) return;
  transform().setPosition(world);
  if (world_) world_->syncBody(*this);
}

glm::quat Rigidbody::rotation() const {
  refresh();
  return transform().rotation();
}

void Rigidbody::setRotation(const glm::quat& world) {
  if (!finite(world)) {
    console::error(describe() + ": rotation is not finite; ignored");
    return;
  }
  transform().setRotation(world);
  if (world_) world_->syncBody(*this);
}

glm::vec3 Rigidbody::centerOfMass() const {
  refresh();
  return com_;
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  refresh();
  // The rotation is normalized because a quaternion of another length would also scale com_. With
  // position (0, 2, 0), com_ (1, 0, 0) and a quarter turn about +Y, the result is (0, 2, -1).
  return transform().position() + glm::normalize(transform().rotation()) * com_;
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
  refresh();
  if (!checkFinite(*this, force, "force") || !simulated()) return;
  if (mode == ForceMode::Impulse)
    body_->applyCentralImpulse(toBt(force));
  else
    body_->applyCentralForce(toBt(force));
  body_->activate(true);
}

void Rigidbody::addForceAtPosition(const glm::vec3& force, const glm::vec3& point, ForceMode mode) {
  refresh();
  if (!checkFinite(*this, force, "force") || !checkFinite(*this, point, "force position") ||
      !simulated())
    return;
  // Bullet wants the point relative to the centre of mass, in world axes. With the centre at (0,
  // 1, 0) and the point at (1, 1, 0) the arm is (1, 0, 0), so a force (0, 2, 0) gives a torque of
  // (0, 0, 2).
  btVector3 arm = toBt(point) - body_->getCenterOfMassPosition();
  if (mode == ForceMode::Impulse)
    body_->applyImpulse(toBt(force), arm);
  else
    body_->applyForce(toBt(force), arm);
  body_->activate(true);
}

bool Rigidbody::isSleeping() const {
  return simulated() && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
  refresh();
  if (simulated()) body_->activate(true);
}

}  // namespace engine

/*
 * Keeps a Bullet world in step with the scene's colliders and rigidbodies, steps it, and answers
 * casts against it. A collider that has a body and is no trigger becomes a child of that body's
 * compound shape; otherwise it gets a collision object of its own. sync() carries changed fields
 * and transforms into Bullet before a step or a cast, and writeBack() carries simulated poses the
 * other way. Shape changes wait in shapeDirty_ until rebuild() runs, so sync() has to come before
 * Bullet simulates or queries.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::finite;
using bullet::toBt;
using bullet::toGlm;

namespace {

// Broadphase groups. Triggers pair with nothing in the simulation: their overlaps come
// from contact tests, which (like casts) run as the query group that everything accepts.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;  // static colliders and kinematic bodies
constexpr int kTriggerGroup = 4;
constexpr int kQueryGroup = 8;
// Bullet's default filter pairs two objects when each one's group is in the other's mask. Static
// with static gives 2 & 9 = 0, so they do not pair; dynamic with static passes both ways, 1 & 9
// and 2 & 11.
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kQueryGroup;
constexpr int kStaticMask = kDynamicGroup | kQueryGroup;
constexpr int kTriggerMask = kQueryGroup;

constexpr float kFriction = 0.6f;

glm::quat unit(const glm::quat& q) {
  float n = glm::length(q);
  return n > 1e-6f ? q / n : glm::quat(1, 0, 0, 0);
}

btTransform frame(const glm::vec3& p, const glm::quat& q) {
  return btTransform(toBt(q), toBt(p));
}

// The collider a hit on `object` stands for; `child` is the compound child index.
Collider* colliderOf(const btCollisionObject* object, int child) {
  // A body's compound carries the collider on the child shape, a standalone object on its single
  // shape; updateCollider() sets that pointer. A child index out of range gives null, which
  // Filter::accepts() turns down.
  const btCollisionShape* shape = object->getCollisionShape();
  if (shape->isCompound()) {
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
  }
  return static_cast<Collider*>(shape->getUserPointer());
}

// Keeps the shift in Filter::accepts() defined: shifting a 32-bit mask by 32 or more is not.
int layerBit(const Collider& c) {
  int layer = c.gameObject().layer;
  return layer >= 0 && layer <= 31 ? layer : 0;
}

// Pools for contact manifolds and collision algorithms: a scene holds a few dozen pairs, so
// small pools (full ones fall back to the heap) instead of the default 4096 entries each,
// which are written through when made and stay resident.
btDefaultCollisionConstructionInfo poolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      config_(std::make_unique<btDefaultCollisionConfiguration>(poolSizes())),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  world_->setGravity(toBt(gravity_));
  // Static placements update their bounds when they move (placeStandalone).
  world_->setForceUpdateAllAabbs(false);
  engine_.addHook(Phase::PhysicsStep, [this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally leave first (their objects go before module state).
  for (Collider* c : colliders_) {
    // Colliders and bodies still registered lose their back pointers here, so their own later
    // removal does not call into a world that is gone.
    if (c->object_ && c->object_->getBroadphaseHandle())
      world_->removeCollisionObject(c->object_.get());
    c->world_ = nullptr;
    c->body_ = nullptr;
    c->solid_ = false;
  }
  for (Rigidbody* b : bodies_) {
    if (b->body_->getBroadphaseHandle()) world_->removeRigidBody(b->body_.get());
    b->world_ = nullptr;
    b->attached_.clear();
  }
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
  if (!finite(g)) {
    console::error("physics: gravity is not finite; kept (" + std::to_string(gravity_.x) + ", " +
                   std::to_string(gravity_.y) + ", " + std::to_string(gravity_.z) + ")");
    return;
  }
  gravity_ = g;
  world_->setGravity(toBt(g));
  // Bullet also hands the new world gravity to its bodies; configure() sets it back to zero for
  // those with useGravity off.
  for (Rigidbody* b : bodies_) configure(*b);
}

// --- membership -------------------------------------------------------------------------

Rigidbody* PhysicsWorld::findBody(const Collider& c) const {
  // Walks from the collider's own object towards the root, so the nearest body wins.
  for (const SceneObject* o = &c.gameObject(); o; o = o->parent())
    if (auto it = bodyOf_.find(o); it != bodyOf_.end()) return it->second;
  return nullptr;
}

void PhysicsWorld::add(Collider& c) {
  if (c.world_) return;
  c.world_ = this;
  // A collider that leaves and comes back gets a new number, so an overlap it had before counts as
  // a new one in detectTriggers().
  c.epoch_ = nextEpoch_++;
  colliders_.push_back(&c);
  int layer = c.gameObject().layer;
  if (layer < 0 || layer > 31)
    c.badLayer_.warning([&] {
      return c.describe() + ": layer " + std::to_string(layer) +
             " is outside 0-31; casts treat it as layer 0";
    });
  // attach() goes first because updateCollider() reads solid_ and body_ to choose between a child
  // shape and a standalone object.
  attach(c, findBody(c));
  updateCollider(c);
}

void PhysicsWorld::remove(Collider& c) {
  if (c.world_ != this) return;
  detach(c);
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), &c));
  c.world_ = nullptr;
}

// Settles which role the collider plays and leaves the shape to updateCollider(). A trigger with a
// body is listed in attached_ but is not solid, so it adds nothing to the compound or the centre
// of mass.
void PhysicsWorld::attach(Collider& c, Rigidbody* body) {
  c.body_ = body;
  c.appliedTrigger_ = c.isTrigger;
  c.solid_ = body && !c.isTrigger;
  // Boxes and spheres both give an x of at least 1e-4, so -1 matches no real dimensions and the
  // next update sees a change.
  c.dims_ = glm::vec3(-1.0f);  // the shape is made (or remade) and placed afresh
  if (body) {
    body->attached_.push_back(&c);
    if (c.solid_) body->shapeDirty_ = true;
  }
}

void PhysicsWorld::detach(Collider& c) {
  if (c.body_) {
    auto& list = c.body_->attached_;
    list.erase(std::remove(list.begin(), list.end(), &c), list.end());
    if (c.solid_ && c.shape_) {
      c.body_->shape_->removeChildShape(c.shape_.get());
      c.body_->shapeDirty_ = true;
    }
  }
  if (c.object_) {
    if (c.object_->getBroadphaseHandle()) {
      // Has to come before the removal, which deletes the contact manifolds that wakeTouching()
      // searches.
      if (!c.appliedTrigger_) wakeTouching(c.object_.get());
      world_->removeCollisionObject(c.object_.get());
    }
    if (c.appliedTrigger_) --triggers_;
    c.object_.reset();
  }
  c.body_ = nullptr;
  c.solid_ = false;
}

void PhysicsWorld::add(Rigidbody& b) {
  if (b.world_) return;
  b.world_ = this;
  bodies_.push_back(&b);
  bodyOf_[&b.gameObject()] = &b;
  b.appliedKinematic_ = b.isKinematic;
  b.shapeDirty_ = true;
  configure(b);
  // The pose is set before the body enters the broadphase, so its first bounds are taken at the
  // right place.
  syncPose(b, true);
  addBodyToWorld(b);
  // Colliders already in the world below it now belong to it.
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>()) {
    // A collider below a nearer, nested body resolves to that body and is left alone.
    if (c->world_ != this || findBody(*c) != &b) continue;
    detach(*c);
    attach(*c, &b);
    updateCollider(*c);
  }
  rebuild(b);
}

void PhysicsWorld::remove(Rigidbody& b) {
  if (b.world_ != this) return;
  // A copy, because detach() erases from attached_ and the same colliders are needed again once
  // the body is gone.
  auto attached = b.attached_;
  for (Collider* c : attached) detach(*c);
  removeBodyFromWorld(b);
  bodies_.erase(std::find(bodies_.begin(), bodies_.end(), &b));
  // Must precede the findBody() calls below, or the colliders would go straight back to the body
  // that is leaving.
  bodyOf_.erase(&b.gameObject());
  b.world_ = nullptr;
  // Its colliders stay: static now, or part of a body further up.
  for (Collider* c : attached) {
    attach(*c, findBody(*c));
    updateCollider(*c);
  }
}

// A kinematic body joins the static group, so it meets dynamic bodies but neither static colliders
// nor other kinematic bodies.
void PhysicsWorld::addBodyToWorld(Rigidbody& b) {
  if (b.appliedKinematic_)
    world_->addRigidBody(b.body_.get(), kStaticGroup, kStaticMask);
  else
    world_->addRigidBody(b.body_.get(), kDynamicGroup, kDynamicMask);
}

void PhysicsWorld::removeBodyFromWorld(Rigidbody& b) {
  // Without a broadphase handle the object is not in the Bullet world, and there is nothing to
  // remove.
  if (!b.body_->getBroadphaseHandle()) return;
  wakeTouching(b.body_.get());
  world_->removeRigidBody(b.body_.get());
}

void PhysicsWorld::wakeTouching(const btCollisionObject* object) {
  // Bodies resting on something that moves or goes would otherwise sleep in the air.
  for (int i = 0, n = dispatcher_->getNumManifolds(); i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getBody0() == object)
      const_cast<btCollisionObject*>(m->getBody1())->activate();
    else if (m->getBody1() == object)
      const_cast<btCollisionObject*>(m->getBody0())->activate();
  }
}

// --- bringing the world up to date with the scene ------------------------------------------

void PhysicsWorld::sync() {
  // The order matters: membership must be settled before updateCollider(), the compounds are
  // rebuilt after their colliders have reported changes, and syncPose() comes last because it uses
  // the centre of mass from rebuild().
  for (Rigidbody* b : bodies_) applySettings(*b);
  // Re-parenting can change which body a collider belongs to.
  for (Collider* c : colliders_) {
    Rigidbody* body = findBody(*c);
    if (body == c->body_ && c->isTrigger == c->appliedTrigger_) continue;
    detach(*c);
    attach(*c, body);
  }
  for (Collider* c : colliders_) updateCollider(*c);
  for (Rigidbody* b : bodies_) {
    if (b->shapeDirty_) rebuild(*b);
    syncPose(*b, false);
  }
}

// Takes the same steps as sync() for one body, but does not look again at which colliders belong
// to it.
void PhysicsWorld::syncBody(Rigidbody& b) {
  applySettings(b);
  for (Collider* c : b.attached_) updateCollider(*c);
  if (b.shapeDirty_) rebuild(b);
  syncPose(b, false);
}

void PhysicsWorld::applySettings(Rigidbody& b) {
  float mass = b.mass;
  // The negated comparison catches NaN as well as zero and negative masses.
  if (!(mass > 0) || !std::isfinite(mass)) {
    b.badMass_.error([&] {
      return b.describe() + ": mass " + std::to_string(mass) +
             " is not a positive number; using 1e-7";
    });
    mass = 1e-7f;
  } else {
    b.badMass_.reset();
  }
  bool kinematic = b.isKinematic;
  // Compares the mass in use, not the field, so a body on the fallback mass is not configured, and
  // thereby woken, at every sync.
  if (kinematic == b.appliedKinematic_ && mass == b.appliedMass_ &&
      b.useGravity == b.appliedGravity_)
    return;
  b.appliedMass_ = mass;
  b.appliedGravity_ = b.useGravity;
  if (kinematic != b.appliedKinematic_) {
    // The broadphase group is given when a body is added, so a switch takes the body out and puts
    // it back. Velocity and forces are cleared so that no old motion carries over.
    removeBodyFromWorld(b);
    b.appliedKinematic_ = kinematic;
    b.body_->setLinearVelocity(btVector3(0, 0, 0));
    b.body_->setAngularVelocity(btVector3(0, 0, 0));
    b.body_->clearForces();
    configure(b);
    syncPose(b, true);
    addBodyToWorld(b);
  } else {
    configure(b);
  }
}

// Applies mass, inertia, the kinematic flag and gravity to the Bullet body and wakes a dynamic
// one. Inertia comes from the children the compound has now, so rebuild() calls this after adding
// them.
void PhysicsWorld::configure(Rigidbody& b) {
  btRigidBody& body = *b.body_;
  b.appliedMass_ = b.mass > 0 && std::isfinite(b.mass) ? b.mass : 1e-7f;
  b.appliedGravity_ = b.useGravity;
  if (b.appliedKinematic_) {
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet treats mass 0 as a body that contacts cannot push. It is kept from sleeping because
    // the scene may move it at any time.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // With no child shapes there is nothing to compute from, so the mass itself serves on each
    // axis: mass 2 gives (2, 2, 2).
    btVector3 inertia(1, 1, 1);
    if (b.shape_->getNumChildShapes() > 0)
      b.shape_->calculateLocalInertia(b.appliedMass_, inertia);
    else
      inertia *= b.appliedMass_;
    body.setMassProps(b.appliedMass_, inertia);
    // A plain activate() does not leave DISABLE_DEACTIVATION, so a body that was kinematic needs
    // the forced change before it can sleep again.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    body.activate(true);
  }
  body.updateInertiaTensor();
  body.setGravity(b.appliedGravity_ ? toBt(gravity_) : btVector3(0, 0, 0));
}

// Brings one collider's shape and placement up to date. A standalone object is changed at once;
// for a solid part of a body the change is recorded and rebuild() puts it into the compound.
void PhysicsWorld::updateCollider(Collider& c) {
  Transform& t = c.transform();
  glm::vec3 dims = c.dimensions(t.lossyScale());
  if (!finite(dims)) {
    c.badPlacement_.error(
        [&] { return c.describe() + ": size or scale is not finite; the shape stays as it was"; });
    if (!c.shape_) return;
    dims = c.dims_;
  }
  bool reshaped = dims != c.dims_;
  if (reshaped) {
    // The compound and the collision object hold plain pointers to the old shape, so both let go
    // of it before the assignment below frees it.
    if (c.solid_ && c.shape_) c.body_->shape_->removeChildShape(c.shape_.get());
    std::unique_ptr<btCollisionShape> shape(c.makeShape(dims));
    shape->setUserPointer(&c);
    if (c.object_) {
      c.object_->setCollisionShape(shape.get());
      // Cached pairs hold contacts and algorithms made for the old shape; dropping them makes
      // Bullet start afresh.
      if (c.object_->getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(
            c.object_->getBroadphaseHandle(), dispatcher_.get());
    }
    c.shape_ = std::move(shape);
    c.dims_ = dims;
    if (c.solid_) c.body_->shapeDirty_ = true;
  }
  if (!c.solid_) {
    if (!c.object_)
      makeStandalone(c);
    else
      placeStandalone(c, reshaped);
    return;
  }
  // Placement relative to the body's transform (position and rotation, no scale).
  Rigidbody& b = *c.body_;
  glm::vec3 pos;
  glm::quat rot(1, 0, 0, 0);
  // On the body's own object no trip through world space is needed: scale (2, 1, 1) and center (1,
  // 0, 0) give (2, 0, 0), unrotated.
  if (&t == &b.transform()) {
    pos = t.lossyScale() * c.center;
  } else {
    glm::quat inv = glm::inverse(unit(b.transform().rotation()));
    pos = inv * (t.transformPoint(c.center) - b.transform().position());
    rot = unit(inv * t.rotation());
  }
  if (!finite(pos) || !finite(rot)) return;
  // An unchanged placement must not mark the body dirty, since a rebuild drops its contacts and
  // wakes it.
  if (pos != c.pos_ || rot != c.rot_) {
    c.pos_ = pos;
    c.rot_ = rot;
    b.shapeDirty_ = true;
  }
}

void PhysicsWorld::makeStandalone(Collider& c) {
  c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  o.setCollisionShape(c.shape_.get());
  o.setUserPointer(&c);
  o.setFriction(kFriction);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c.appliedTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Like a static body in Bullet: pairs with sleeping bodies are then skipped.
  o.setActivationState(ISLAND_SLEEPING);
  // Placed before it is added, so that the broadphase starts with the right bounds. The write is
  // forced because the stored pose may equal the new one while the new object has none yet.
  placeStandalone(c, true);
  if (c.appliedTrigger_) {
    world_->addCollisionObject(&o, kTriggerGroup, kTriggerMask);
    // Matched by the decrement in detach(); detectTriggers() uses the count to return early.
    ++triggers_;
  } else {
    world_->addCollisionObject(&o, kStaticGroup, kStaticMask);
  }
}

void PhysicsWorld::placeStandalone(Collider& c, bool force) {
  Transform& t = c.transform();
  glm::vec3 pos = t.transformPoint(c.center);
  glm::quat rot = unit(t.rotation());
  if (!finite(pos) || !finite(rot)) {
    c.badPlacement_.error([&] {
      return c.describe() + ": placement is not finite; the collider stays where it was";
    });
    if (!force) return;
    pos = c.pos_;
    rot = c.rot_;
  }
  if (!force && pos == c.pos_ && rot == c.rot_) return;
  c.pos_ = pos;
  c.rot_ = rot;
  c.object_->setWorldTransform(frame(pos, rot));
  if (c.object_->getBroadphaseHandle()) {
    // Standalone objects are marked sleeping and the step does not refresh the bounds of sleeping
    // objects here, so a move has to do it.
    world_->updateSingleAabb(c.object_.get());
    if (!c.appliedTrigger_) wakeTouching(c.object_.get());
  }
}

// Refills the compound from the body's solid colliders. Bullet takes a body's origin as its centre
// of mass, so the first pass finds that centre and the second adds the children relative to it.
void PhysicsWorld::rebuild(Rigidbody& b) {
  btCompoundShape& shape = *b.shape_;
  while (shape.getNumChildShapes() > 0)
    shape.removeChildShapeByIndex(shape.getNumChildShapes() - 1);
  glm::vec3 weighted(0.0f), plain(0.0f);
  float volume = 0;
  int solids = 0;
  for (Collider* c : b.attached_) {
    if (!c->solid_ || !c->shape_) continue;
    float v = std::max(0.0f, c->volume(c->dims_));
    weighted += c->pos_ * v;
    plain += c->pos_;
    volume += v;
    ++solids;
  }
  // Volumes 1 at x = 0 and 3 at x = 4 give a centre of 12 / 4 = 3, which puts the children at -3
  // and 1. If the volumes sum to zero, the plain average is used.
  b.com_ = volume > 0 ? weighted / volume : solids > 0 ? plain / float(solids) : glm::vec3(0.0f);
  for (Collider* c : b.attached_)
    if (c->solid_ && c->shape_)
      shape.addChildShape(frame(c->pos_ - b.com_, c->rot_), c->shape_.get());
  b.shapeDirty_ = false;
  configure(b);
  // Forced, because a new centre of mass moves the Bullet origin even when the transform has not
  // changed.
  syncPose(b, true);
  if (btBroadphaseProxy* proxy = b.body_->getBroadphaseHandle()) {
    // Wakes the neighbours first: cleaning the pairs deletes the manifolds that name them.
    wakeTouching(b.body_.get());
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher_.get());
    world_->updateSingleAabb(b.body_.get());
  }
}

// Carries the transform's pose to the Bullet body. Without force it acts when the transform
// differs from the pose last synced, which means that something other than the simulation moved
// it.
void PhysicsWorld::syncPose(Rigidbody& b, bool force) {
  Transform& t = b.transform();
  glm::vec3 pos = t.position();
  glm::quat rot = t.rotation();
  if (!finite(pos) || !finite(rot)) return;
  if (!force && pos == b.syncedPos_ && rot == b.syncedRot_) return;
  b.syncedPos_ = pos;
  b.syncedRot_ = rot;
  glm::quat q = unit(rot);
  btTransform f = frame(pos + q * b.com_, q);
  btRigidBody& body = *b.body_;
  // A teleport, for kinematic bodies too: what it lands in is pushed out, not struck.
  body.setWorldTransform(f);
  // Bullet works out a kinematic body's velocity from the gap between these two transforms;
  // setting both leaves no gap.
  body.setInterpolationWorldTransform(f);
  if (!b.appliedKinematic_) {
    // Read back through Bullet's own types, as writeBack() does, so that its exact comparison
    // holds for a body that has not moved.
    b.framePos_ = toGlm(f.getOrigin());
    b.frameRot_ = toGlm(f.getRotation());
    body.activate(true);
  }
  if (body.getBroadphaseHandle()) world_->updateSingleAabb(&body);
}

// --- the step -----------------------------------------------------------------------------

void PhysicsWorld::step() {
  sync();
  // With zero substeps Bullet advances once by exactly the time given, without interpolating.
  world_->stepSimulation(static_cast<btScalar>(engine_.time().fixedStep), 0);
  writeBack();
  // Triggers on bodies follow the transforms that writeBack() has just set; otherwise the overlap
  // test would use their places from before the step.
  for (Collider* c : colliders_)
    if (c->appliedTrigger_ && c->body_ && c->object_) placeStandalone(*c, false);
  detectTriggers();
}

void PhysicsWorld::writeBack() {
  for (Rigidbody* b : bodies_) {
    if (b->appliedKinematic_) continue;
    const btTransform& f = b->body_->getWorldTransform();
    glm::vec3 pos = toGlm(f.getOrigin());
    // A sleeping body is not integrated; the step that put it to sleep moved it.
    if (!b->body_->isActive() && pos == b->framePos_) continue;
    glm::quat rot = toGlm(f.getRotation());
    if (pos == b->framePos_ && rot == b->frameRot_) continue;
    b->framePos_ = pos;
    b->frameRot_ = rot;
    Transform& t = b->transform();
    // Undoes the shift made in syncPose(): with the centre of mass at (0, 1, 0), no rotation and
    // the Bullet origin at y = 5, the object stands at y = 4.
    t.setPosition(pos - rot * b->com_);
    t.setRotation(rot);
    // What the transform reads back, so that the next sync sees no teleport.
    b->syncedPos_ = t.position();
    b->syncedRot_ = t.rotation();
  }
}

namespace {

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  explicit OverlapCallback(const btCollisionObject* self) : self_(self) {
    m_collisionFilterGroup = kQueryGroup;
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Contact tests can also report points that are close but still apart; these have a positive
    // distance and do not count.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the pair in either order. The wrapper's shape is the child that was hit, so
    // its pointer names the collider even within a compound.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == self_ ? b : a;
    auto* c = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
  const btCollisionObject* self_;
  std::vector<Collider*> found;
};

// The objects whose bounds overlap a trigger's and that a contact test would try.
struct BoundsCallback : btBroadphaseAabbCallback {
  explicit BoundsCallback(const btCollisionObject* self) : self_(self) {}
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (o != self_ && (kQueryGroup & proxy->m_collisionFilterMask)) found.push_back(o);
    return true;
  }
  const btCollisionObject* self_;
  std::vector<btCollisionObject*> found;
};

}  // namespace

// Collects the pairs that overlap now, compares them with those of the previous run and reports
// the new ones. Handlers run after the loop over colliders_, because they may add or remove
// colliders.
void PhysicsWorld::detectTriggers() {
  // With no triggers left but old pairs stored, it runs once more so that the stored set becomes
  // empty.
  if (triggers_ == 0 && overlapping_.empty()) return;
  std::set<std::pair<std::uint64_t, std::uint64_t>> now;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> began;
  for (Collider* t : colliders_) {
    if (!t->appliedTrigger_ || !t->object_) continue;
    // Bounds first; the shapes are tested only for pairs that could count.
    btCollisionObject* self = t->object_.get();
    btVector3 lo, hi;
    self->getCollisionShape()->getAabb(self->getWorldTransform(), lo, hi);
    BoundsCallback near(self);
    world_->getBroadphase()->aabbTest(lo, hi, near);
    // Two static colliders never meet, nor two parts of one body.
    auto meets = [this, t](const Collider& o) {
      return &o != t && o.world_ == this && (t->body_ || o.body_) &&
             !(t->body_ && t->body_ == o.body_);
    };
    OverlapCallback cb(self);
    for (btCollisionObject* o : near.found) {
      // A body can hold many colliders, so its parts are sorted out after the contact test; a
      // standalone object stands for one and can be skipped beforehand.
      if (const btRigidBody* rb = btRigidBody::upcast(o)) {
        if (t->body_ && t->body_->body_.get() == rb) continue;  // parts of its own body
      } else if (auto* other = static_cast<Collider*>(o->getUserPointer())) {
        if (!meets(*other) || now.count(std::minmax(t->epoch_, other->epoch_))) continue;
      }
      world_->contactPairTest(self, o, cb);
    }
    // Sorting by order of entry keeps the order of events independent of the order in which Bullet
    // finds contacts.
    std::sort(cb.found.begin(), cb.found.end(),
              [](const Collider* x, const Collider* y) { return x->epoch_ < y->epoch_; });
    for (Collider* o : cb.found) {
      if (!meets(*o)) continue;
      auto key = std::minmax(t->epoch_, o->epoch_);
      // Two triggers find each other from both sides. The smaller number goes first, so epochs 7
      // and 3 give (3, 7) either way, and the second insert fails.
      if (!now.insert(key).second) continue;
      if (!overlapping_.count(key)) began.emplace_back(t, o);
    }
  }
  overlapping_ = std::move(now);
  for (auto& [t, o] : began) {
    deliverEnter(t, o);
    deliverEnter(o, t);
  }
}

// Tells the components on the collider's object, and on its body's object if that is another one,
// about the overlap.
void PhysicsWorld::deliverEnter(const Ref<Collider>& self, const Ref<Collider>& other) {
  if (!self || !other) return;
  std::vector<Ref<SceneObject>> targets{&self->gameObject()};
  if (Rigidbody* b = self->attachedRigidbody(); b && &b->gameObject() != &self->gameObject())
    targets.emplace_back(&b->gameObject());
  for (auto& target : targets) {
    if (!target) continue;
    // A handler may add or destroy components, so the loop runs over a list of references and
    // looks at each one, and at the other collider, again before the call.
    std::vector<Ref<Component>> components;
    for (auto& c : target->components()) components.emplace_back(c.get());
    for (auto& c : components) {
      if (!other) return;
      if (Component* comp = c.get()) guarded(comp, [&] { comp->onTriggerEnter(*other); });
    }
  }
}

// --- queries ------------------------------------------------------------------------------

namespace {

struct Filter {
  std::uint32_t layerMask;
  bool triggers;
  bool accepts(const Collider* c) const {
    if (!c) return false;
    if (c->isTrigger && !triggers) return false;
    // Layer 3 with mask 8 gives 8 >> 3 = 1, a hit; with mask 4 it gives 0.
    return (layerMask >> layerBit(*c)) & 1u;
  }
};

struct Found {
  Collider* collider;
  glm::vec3 point;
  glm::vec3 normal;
  float fraction;
};

// The hits both casts keep: every accepted one, or the closest so far.
struct Hits {
  Filter filter;
  bool all;
  std::vector<Found> found;
  // Keeps a hit on `object` that the filter accepts; true when it is now the closest.
  bool keep(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* shape,
            const btVector3& normal, bool normalInWorld, glm::vec3 point, btScalar fraction) {
    // For a compound, Bullet puts the child index in m_triangleIndex; a single shape may come
    // without shape info.
    Collider* c = colliderOf(object, shape ? shape->m_triangleIndex : -1);
    if (!filter.accepts(c)) return false;
    btVector3 n = normalInWorld ? normal : object->getWorldTransform().getBasis() * normal;
    Found f{c, point, toGlm(n), fraction};
    if (all) {
      found.push_back(f);
      // Returning false leaves the closest fraction alone, so Bullet goes on reporting farther
      // hits.
      return false;
    }
    // Replaces the earlier hit: the caller lowers m_closestHitFraction, and Bullet then reports
    // nearer hits.
    found.assign(1, f);
    return true;
  }
};

struct RayCallback : btCollisionWorld::RayResultCallback {
  RayCallback(Filter f, bool all) : hits{f, all, {}} {
    // Selects Bullet's GJK convex cast for rays in place of its default simplex one.
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m_collisionFilterGroup = kQueryGroup;
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // A ray's point is found from the fraction afterwards.
    if (hits.keep(r.m_collisionObject, r.m_localShapeInfo, r.m_hitNormalLocal, normalInWorld,
                  glm::vec3(0.0f), r.m_hitFraction)) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
    }
    return m_closestHitFraction;
  }
  Hits hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
  SweepCallback(Filter f, bool all) : hits{f, all, {}} {
    m_collisionFilterGroup = kQueryGroup;
    m_collisionFilterMask = -1;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    if (hits.keep(r.m_hitCollisionObject, r.m_localShapeInfo, r.m_hitNormalLocal, normalInWorld,
                  toGlm(r.m_hitPointLocal), r.m_hitFraction))
      m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
  }
  Hits hits;
};

}  // namespace

PhysicsWorld::Cast PhysicsWorld::Cast::ray(const Ray& r, float maxDistance, std::uint32_t layerMask,
                                           TriggerMode triggers, bool all) {
  Cast c;
  c.origin = r.origin;
  c.direction = r.direction;
  c.maxDistance = maxDistance;
  c.layerMask = layerMask;
  c.triggers = triggers;
  c.all = all;
  return c;
}

PhysicsWorld::Cast PhysicsWorld::Cast::sweep(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::vec3& direction, float maxDistance,
                                             std::uint32_t layerMask, TriggerMode triggers,
                                             const glm::quat& orientation, bool all) {
  Cast c = ray(Ray{center, direction}, maxDistance, layerMask, triggers, all);
  c.box = true;
  c.halfExtents = halfExtents;
  c.orientation = orientation;
  return c;
}

// Checks the input, syncs the world, gathers raw hits as fractions of the path, then sorts them
// and converts them to world distances.
std::vector<RaycastHit> PhysicsWorld::cast(const Cast& q) {
  if (!finite(q.origin) || !finite(q.direction) || std::isnan(q.maxDistance) ||
      (q.box && (!finite(q.halfExtents) || !finite(q.orientation)))) {
    console::error("physics: a cast with a non-finite origin, direction or size hits nothing");
    return {};
  }
  float length = glm::length(q.direction);
  // A direction too short to normalize, or a distance that is zero or negative, ends the cast
  // before the cost of a sync.
  if (length <= 1e-5f || !(q.maxDistance > 0)) return {};
  float distance = std::min(q.maxDistance, physics::kMaxDistance);
  glm::vec3 dir = q.direction / length;
  sync();

  Filter filter{q.layerMask, q.triggers == TriggerMode::Collide ||
                                 (q.triggers == TriggerMode::UseGlobal && queriesHitTriggers)};
  btVector3 from = toBt(q.origin);
  btVector3 to = toBt(q.origin + dir * distance);
  std::vector<Found> found;
  if (q.box) {
    glm::vec3 he = glm::max(glm::abs(q.halfExtents), glm::vec3(1e-4f));
    btBoxShape box(toBt(he));
    box.setMargin(std::min(0.04f, 0.2f * std::min({he.x, he.y, he.z})));
    btQuaternion rot = toBt(unit(q.orientation));
    // Collects every hit even for a closest-hit cast: what the box overlaps at its start must be
    // dropped first, or it could hide the hit behind it.
    SweepCallback cb(filter, true);
    world_->convexSweepTest(&box, btTransform(rot, from), btTransform(rot, to), cb);
    found = std::move(cb.hits.found);
    // What the box overlaps where it starts: every-hit casts report it at distance 0 with
    // the normal against the sweep and no point; closest-hit casts pass through it.
    btCollisionObject start;
    start.setCollisionShape(&box);
    start.setWorldTransform(btTransform(rot, from));
    OverlapCallback overlaps(&start);
    world_->contactTest(&start, overlaps);
    auto inside = [&](const Found& f) {
      return std::find(overlaps.found.begin(), overlaps.found.end(), f.collider) !=
             overlaps.found.end();
    };
    // Overlapped colliders leave the sweep's results in both modes, so the every-hit list below
    // does not name them twice.
    found.erase(std::remove_if(found.begin(), found.end(), inside), found.end());
    if (q.all) {
      std::sort(overlaps.found.begin(), overlaps.found.end(),
                [](const Collider* a, const Collider* b) { return a->epoch_ < b->epoch_; });
      std::vector<Found> first;
      // The contact test knows nothing of layers or the trigger mode, so the filter is applied
      // here.
      for (Collider* c : overlaps.found)
        if (filter.accepts(c)) first.push_back(Found{c, glm::vec3(0.0f), -dir, 0});
      found.insert(found.begin(), first.begin(), first.end());
    } else if (!found.empty()) {
      auto nearest = std::min_element(found.begin(), found.end(),
                                      [](auto& a, auto& b) { return a.fraction < b.fraction; });
      found = {*nearest};
    }
  } else {
    RayCallback cb(filter, q.all);
    world_->rayTest(from, to, cb);
    found = std::move(cb.hits.found);
    // A fraction of 0.25 over a distance of 40 puts the point 10 units along the ray.
    for (auto& f : found) f.point = q.origin + dir * (f.fraction * distance);
  }
  // The stable sort keeps hits at equal fractions in their order, so the overlaps put first above
  // stay sorted by entry.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
  std::vector<RaycastHit> hits;
  hits.reserve(found.size());
  for (auto& f : found) {
    RaycastHit h;
    h.collider = f.collider;
    h.rigidbody = f.collider->body_;
    h.point = f.point;
    float n = glm::length(f.normal);
    // A normal too short to normalize is returned as zero rather than divided by almost nothing.
    h.normal = n > 1e-6f ? f.normal / n : glm::vec3(0.0f);
    h.distance = f.fraction * distance;
    hits.push_back(h);
  }
  return hits;
}

}  // namespace engine

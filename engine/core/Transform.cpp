/*
 * Maintains the parent and child links of the hierarchy and derives world placement from the local
 * values. The local position, rotation and scale are the source of truth; world setters convert
 * into them through the parent. World matrices are cached per transform and checked against their
 * inputs on each request, so writing a local field needs no notification. Re-parenting also passes
 * the scene membership down the moved subtree and then informs the scene manager.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Quaternion.h"

namespace engine {

Transform::Transform() {
  updates_ = false;
  hooks_ = 0;
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::find(std::string_view name) const {
  auto slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string_view::npos) return c;
    // A failed deeper search moves on to the next sibling: with two children named "a", "a/b" is
    // found even if just the second has a "b".
    if (Transform* deeper = c->find(name.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so the index refers to the list without this transform. With [A, B,
  // C], moving A to 2 leaves [B, C] and inserts at its end: [B, C, A]. setAsLastSibling() passes
  // 3, which becomes 2.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::detach() {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // isChildOf() counts the transform itself, so this refuses self-parenting as well as cycles,
  // which would make the walks up the parents endless.
  if (parent && parent->isChildOf(*this)) {
    console::error(describe() + ": cannot become a child of its own descendant");
    return;
  }
  // Taken before detach(), since the world matrix depends on the old parent.
  glm::mat4 world = localToWorld();
  detach();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  if (worldPositionStays) {
    // Solves parent * local = world for the local matrix, then splits it: the fourth column is the
    // position, the column lengths are the scale. A parent at x = 10 and a world x of 12 give a
    // local x of 2.
    glm::mat4 local = parent ? parent->worldToLocal() * world : world;
    localPosition = glm::vec3(local[3]);
    glm::vec3 sx(local[0]), sy(local[1]), sz(local[2]);
    localScale = glm::vec3(glm::length(sx), glm::length(sy), glm::length(sz));
    // Dividing by the scale leaves pure rotation axes for quat_cast; a zero-length axis is kept
    // undivided to avoid a division by zero.
    glm::mat3 rot(localScale.x > 0 ? sx / localScale.x : sx,
                  localScale.y > 0 ? sy / localScale.y : sy,
                  localScale.z > 0 ? sz / localScale.z : sz);
    localRotation = glm::normalize(glm::quat_cast(rot));
  }
  // A child belongs where its new parent does (a scene, the persistent set, the prototypes).
  if (parent) {
    SceneObject& p = parent->gameObject();
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
      Transform* t = stack.back();
      stack.pop_back();
      SceneObject& o = t->gameObject();
      o.persistent_ = p.persistent_;
      o.hidden_ = p.hidden_;
      o.scene_ = p.scene_;
      for (Transform* c : t->children_) stack.push_back(c);
    }
  }
  Engine::current().scenes().reparented(gameObject());
}

const Transform::WorldCache& Transform::world() const {
  static std::atomic<std::uint64_t> builds{0};
  // Brings the ancestors up to date first. A rebuilt parent has a new stamp, which no longer
  // equals the parentStamp kept here, so a change at the root reaches every level below it on the
  // next request.
  const WorldCache* up = parent_ ? &parent_->world() : nullptr;
  WorldCache& c = cache_;
  if (c.stamp != 0 && c.parent == parent_ && (!up || up->stamp == c.parentStamp) &&
      c.position == localPosition && c.rotation == localRotation && c.scale == localScale)
    return c;
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                glm::scale(glm::mat4(1.0f), localScale);
  c.world = up ? up->world * m : m;
  c.position = localPosition;
  c.rotation = localRotation;
  c.scale = localScale;
  c.parent = parent_;
  c.parentStamp = up ? up->stamp : 0;
  // Stamps come from one counter shared by all transforms and start at 1, which keeps 0 free for
  // "never built". Relaxed order is enough because just the uniqueness of the number matters.
  c.stamp = builds.fetch_add(1, std::memory_order_relaxed) + 1;
  return c;
}

glm::mat4 Transform::localToWorld() const {
  return world().world;
}

glm::mat4 Transform::worldToLocal() const {
  return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
  return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition, 1.0f))
                 : localPosition;
}

void Transform::setPosition(const glm::vec3& world) {
  // Under a parent at x = 10 with scale 2, a world x of 14 is stored as local x = 2.
  localPosition = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::setRotation(const glm::quat& world) {
  // Undoes the parent's rotation, so that rotation(), which multiplies it back in front, yields
  // `world` again.
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  // Multiplies scales per axis and ignores the rotations between levels, so it is not an exact
  // world scale when a rotated child sits under an unevenly scaled parent.
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
  return rotation() * local;
}

glm::vec3 Transform::eulerAngles() const {
  // The engine:: prefix is needed: inside the class the plain name finds the member function,
  // which takes no argument.
  return engine::eulerAngles(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(euler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
  return engine::eulerAngles(localRotation);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  localRotation = euler(degrees);
}

}  // namespace engine

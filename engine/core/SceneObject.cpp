/*
 * Builds scene objects and links them into the hierarchy, which lives in their transforms: parent
 * and child lookups go through transform_ and back to its object. make() is the path behind
 * create(), handing ownership to the SceneManager before it links the parent. Activation,
 * component callbacks and destruction are passed on to that manager, so an Engine must be current
 * for them; only destroy() tolerates its absence.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace engine {

SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform) {
  name_ = std::move(name);
  // The raw pointer is taken before the move below empties `transform`; the transform is thus
  // always component 0, which makes it the last one the destructor pops.
  transform_ = transform.get();
  transform->object_ = this;
  components_.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
  // Components go in reverse order of adding; the transform last.
  while (!components_.empty()) components_.pop_back();
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
  return make(std::move(name), parent, std::make_unique<Transform>());
}

SceneObject& SceneObject::make(std::string name, SceneObject* parent,
                               std::unique_ptr<Transform> t) {
  auto& scenes = Engine::current().scenes();
  auto owned = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), std::move(t)));
  SceneObject& o = *owned;
  o.scene_ = scenes.sceneForNewObjects();
  scenes.adopt(std::move(owned));
  // Links both directions by hand, then copies the parent's state, replacing the scene set above:
  // a child made under a persistent parent is persistent too, and one under an inactive parent
  // starts inactive in hierarchy though its activeSelf_ is true.
  if (parent) {
    o.transform_->parent_ = parent->transform_;
    parent->transform_->children_.push_back(o.transform_);
    o.persistent_ = parent->persistent_;
    o.hidden_ = parent->hidden_;
    o.scene_ = parent->scene_;
    o.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return o;
}

SceneObject* SceneObject::parent() const {
  return transform_->parent_ ? &transform_->parent_->gameObject() : nullptr;
}

std::size_t SceneObject::childCount() const {
  return transform_->children_.size();
}

SceneObject* SceneObject::childObject(std::size_t index) const {
  return index < transform_->children_.size() ? &transform_->children_[index]->gameObject()
                                              : nullptr;
}

void SceneObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Engine::current().scenes().setActive(*this, on);
}

Component& SceneObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  // The owner must be set before componentAdded(), which may run the component's callbacks at
  // once. `ref` survives the move because only the pointer changes hands.
  c->object_ = this;
  components_.push_back(std::move(c));
  Engine::current().scenes().componentAdded(ref);
  return ref;
}

void SceneObject::markPersistent() {
  if (transform_->parent_) transform_->setParent(nullptr, true);
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->persistent_ = true;
    o->scene_ = "DontDestroyOnLoad";
    // An explicit stack covers the whole subtree, inactive children included, without recursion.
    for (Transform* ch : o->transform_->children_) stack.push_back(&ch->gameObject());
  }
}

void destroy(Object* target) {
  if (!target) return;
  if (Engine* e = Engine::currentOrNull()) e->scenes().requestDestroy(target);
}

}  // namespace engine

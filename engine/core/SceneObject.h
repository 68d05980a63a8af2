#pragma once
// SceneObject: name, tag, layer, active flags, a Transform and components in the
// order they were added. Belongs to the scene it was made in, or to the
// persistent set once marked persistent.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;

class SceneObject : public Object {
 public:
  std::string_view typeName() const override { return "GameObject"; }

  // A new active object under `parent` (a root of the active scene when null).
  static SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // The same with a transform of a derived type (a rect transform).
  template <class TransformType>
  static SceneObject& createWith(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  std::string tag = "Untagged";
  int layer = 0;  // 0-31

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  Transform& transform() const { return *transform_; }
  SceneObject* parent() const;
  std::size_t childCount() const;
  SceneObject* childObject(std::size_t index) const;

  // Adds a component; on an object active in hierarchy its wake and enable run now.
  // A type declaring `static constexpr bool kUnique = true;` returns the existing one.
  template <class T, class... A>
  T& addComponent(A&&... args);
  // Queries by type scan this object's components; the InChildren ones walk its whole
  // subtree, InParent its ancestors.
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // Itself or its first descendant in hierarchy order (inactive ones when asked).
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  // Itself or its nearest ancestor.
  template <class T>
  T* getComponentInParent() const;
  // Every one below (and on) this object in hierarchy order.
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Survives scene changes until destroyed (moves the object to the top level).
  void markPersistent();
  bool persistent() const { return persistent_; }
  const std::string& sceneName() const { return scene_; }
  bool compareTag(std::string_view t) const { return tag == t; }
  // Name of the template it was instantiated from (empty when built directly).
  const std::string& templateName() const { return template_; }

 private:
  friend class SceneManager;
  friend class Transform;
  friend class Component;
  friend class Templates;
  SceneObject(std::string name, std::unique_ptr<Transform> transform);
  static SceneObject& make(std::string name, SceneObject* parent, std::unique_ptr<Transform> t);
  Component& attach(std::unique_ptr<Component> c);
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool hidden_ = false;  // template prototypes: outside every scene
  bool inBuild_ = false;
  std::string scene_;
  std::string template_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

// Asks for the end-of-frame destroy of an object (with its children) or a component.
void destroy(Object* target);
inline void destroy(Object& target) {
  destroy(&target);
}

template <class TransformType>
SceneObject& SceneObject::createWith(std::string name, SceneObject* parent) {
  return make(std::move(name), parent, std::make_unique<TransformType>());
}

template <class T, class... A>
T& SceneObject::addComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  // A type that allows one per object (a rigid body) hands back the one it has.
  if constexpr (requires { T::kUnique; }) {
    if constexpr (T::kUnique)
      if (T* existing = getComponent<T>()) return *existing;
  }
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  c->hooks_ = Component::hooksOf<T>();
  return static_cast<T&>(attach(std::move(c)));
}

template <class T>
T* SceneObject::getComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (std::size_t i = 0, n = childCount(); i < n; ++i)
    if (T* t = childObject(i)->template getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* SceneObject::getComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent())
    if (T* c = o->getComponent<T>()) return c;
  return nullptr;
}

template <class T>
void SceneObject::collect(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (std::size_t i = 0, n = childCount(); i < n; ++i)
    childObject(i)->collect(out, includeInactive);
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collect(out, includeInactive);
  return out;
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}

}  // namespace engine

#include "engine/core/Transform.h"

#pragma once
// Transform: placement in the hierarchy (parent, ordered children) and in space.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
  ENGINE_TYPE(Transform, Component)

 public:
  Transform();

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents; keeps the world placement when `worldPositionStays`. Null makes it a root.
  void setParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;  // null when out of range
  const std::vector<Transform*>& children() const { return children_; }
  Transform* find(std::string_view name) const;  // direct child by name; "a/b" walks a path
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  bool isChildOf(const Transform& ancestor) const;  // itself counts
  Transform& root();

  // Local placement.
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  // World placement through the parents.
  glm::mat4 localToWorld() const;
  glm::mat4 worldToLocal() const;
  glm::vec3 position() const;
  void setPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void setRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const;
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  void translate(const glm::vec3& delta) { localPosition += delta; }
  // Euler degrees (applied Z, X, Y; read back in [0, 360)).
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& degrees);
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

 private:
  friend class SceneObject;
  friend class SceneManager;
  void detach();
  // The world matrix as last built, with what it was built from: it is rebuilt when
  // the local placement, the parent or the parent's own matrix has changed since.
  struct WorldCache {
    glm::mat4 world{1.0f};
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    const Transform* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint64_t stamp = 0;  // 0: never built; else unique to this build
  };
  const WorldCache& world() const;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldCache cache_;
};

}  // namespace engine

#include "engine/ui/Build.h"

namespace engine::build {

RectTransform& rect(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

SceneObject& child(const char* name, SceneObject& parent, Vector2 size) {
  auto& o = SceneObject::createWith<RectTransform>(name, &parent);
  rect(o).setSizeDelta(size);
  return o;
}

void stretch(SceneObject& o) {
  rect(o).setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect(o).setSizeDelta({0.0f, 0.0f});
  rect(o).setAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine::build

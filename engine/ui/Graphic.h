#pragma once
// Graphic: the base of everything a canvas draws (images, texts); a raycast target
// while raycastTarget is on (see EventSystem.h for the hit rules).
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
  ENGINE_TYPE(Graphic, Component)

 public:
  // Fields.
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;  // null when the object has a plain transform
  Canvas* canvas() const;                // the nearest canvas at or above it

  void awake() override;  // warns once when there is no rect transform
};

}  // namespace engine

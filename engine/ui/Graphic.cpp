#include "engine/ui/Graphic.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
  return gameObject().getComponentInParent<Canvas>();
}

void Graphic::awake() {
  if (!rectTransform())
    console::warning(describe() + ": needs a RectTransform; it is never hit by the pointer");
}

}  // namespace engine

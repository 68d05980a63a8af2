#pragma once
// Selectable: the base of the controls; a control reacts only while interactable.
#include "engine/core/Component.h"

namespace engine {

class Selectable : public Component {
  ENGINE_TYPE(Selectable, Component)

 public:
  bool interactable = true;

  // Its own flag and every enabled CanvasGroup above it (up to one that ignores its
  // parents) allow interaction; and it is enabled on an active object.
  bool isInteractable() const;
};

}  // namespace engine

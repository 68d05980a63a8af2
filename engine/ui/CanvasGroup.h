#pragma once
// CanvasGroup: alpha and input switches for everything at and below its object.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_TYPE(CanvasGroup, Component)

 public:
  float alpha = 1.0f;
  bool interactable = true;    // off: the controls below ignore the pointer (they still block it)
  bool blocksRaycasts = true;  // off: the pointer passes through everything below
  bool ignoreParentGroups = false;  // groups above this one have no say below it
};

}  // namespace engine

#pragma once
// CanvasGroup: alpha and input switches for everything at and below its object.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
  ENGINE_TYPE(CanvasGroup, Component)

 public:
  float alpha = 1.0f;
  bool interactable = true;    // off: the controls below ignore the pointer (they still block it)
  bool blocksRaycasts = true;  // off: the pointer passes through everything below
  bool ignoreParentGroups = false;  // groups above this one have no say below it

  // Whether every enabled group at and above `o`, up to the first that ignores its
  // parents, has `flag` (interactable or blocksRaycasts) on.
  static bool allow(const SceneObject& o, bool CanvasGroup::*flag);
};

}  // namespace engine

#pragma once
// The state of the primary pointer as the event system sees it, handed to every
// pointer handler; one object per event system, updated each frame.
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

struct PointerEventData {
  Vector2 position{0.0f};       // screen pixels, origin bottom-left
  Vector2 delta{0.0f};          // movement since the previous frame (0 on the press frame)
  Vector2 pressPosition{0.0f};  // where the pointer went down
  Ref<SceneObject> pointerCurrentRaycast;  // topmost target under the pointer this frame
  Ref<SceneObject> pointerEnter;           // deepest object the pointer is over
  Ref<SceneObject> pointerPress;           // receives pointer-up and click
  Ref<SceneObject> rawPointerPress;        // the target that was hit by the press
  Ref<SceneObject> pointerDrag;            // receives the drag events
  bool dragging = false;                   // begin-drag was sent
  bool eligibleForClick = false;           // cleared once a drag takes the pointer away
};

}  // namespace engine

#pragma once
// Pointer events on 3D colliders: the main camera's ray through the pointer picks
// the nearest collider (not on the ignore-raycast layer 2), and components of the
// collider's object that implement MouseHandler hear about it. The pointer is a
// touch: it is over something only while held. Runs at the UI step, after the
// canvas events, and is independent of them.
//   onMouseDown        pressed on the object
//   onMouseDrag        every frame held after a press on it
//   onMouseUp          released after a press on it (wherever)
//   onMouseUpAsButton  released over the object it was pressed on
//   onMouseEnter / onMouseOver / onMouseExit   as the held pointer moves over it
#include "engine/core/Ref.h"

namespace engine {

class Engine;
class SceneObject;

// Making one starts the dispatch of the current engine.
class MouseHandler {
 public:
  MouseHandler();
  virtual ~MouseHandler() = default;
  virtual void onMouseDown() {}
  virtual void onMouseDrag() {}
  virtual void onMouseUp() {}
  virtual void onMouseUpAsButton() {}
  virtual void onMouseEnter() {}
  virtual void onMouseOver() {}
  virtual void onMouseExit() {}
};

class MouseEvents {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  explicit MouseEvents(Engine& engine);

 private:
  void dispatch();
  SceneObject* hitUnderPointer() const;

  Engine& engine_;
  Ref<SceneObject> pressed_;
  Ref<SceneObject> over_;
};

}  // namespace engine

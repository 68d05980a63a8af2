#pragma once
// EventSystem (engine.service<EventSystem>()): routes the primary pointer to the user
// interface at step 3 of the frame (Phase::CanvasPointerEvents). Raw pointer reads through
// engine.input() are not affected. The pointer is a touch: it is over something
// only while it is held.
//
// Hit order: the drawing order of canvases, top first (Canvas.h): what is drawn on
// top is hit first.
// A target is an enabled Graphic with raycastTarget on an active object whose
// rectangle holds the point (facing the viewer), under no enabled CanvasGroup with
// blocksRaycasts off (ignoreParentGroups stops the search upwards), and inside the view
// of every scroll view that cuts it (what is not drawn is not hit). The topmost
// target takes the event even when nothing handles it: an input blocker.
//
// Events (handlers are looked up from the target upwards: the first object with an
// enabled handler component gets the event; every such component on it receives it):
//   press      enter for the objects newly under the pointer; pointer-down to the first
//              down handler; the pressed object is that one, else the first click
//              handler; the drag object is the first drag handler
//   held       exit / enter as the pointer moves between targets; once it has moved
//              dragThreshold pixels from the press, begin-drag, then drag on every frame
//              it moved (delta: since the previous frame); when dragging takes the
//              pointer from another pressed object, that one gets pointer-up and no click
//   release    pointer-up to the pressed object; click when the first click handler
//              under the pointer is still that object; end-drag after a begin-drag;
//              exit to every object the touch was over
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class Canvas;
class Graphic;
class SceneObject;

class EventSystem {
 public:
  explicit EventSystem(Engine& engine);

  float dragThreshold = 10.0f;  // screen pixels from the press before begin-drag

  // Every target under a screen point, topmost first (see the hit order above).
  std::vector<Graphic*> raycastAll(Vector2 screen) const;
  SceneObject* raycast(Vector2 screen) const;  // the topmost target's object, or null
  const PointerEventData& pointer() const { return data_; }
  // Enabled canvases, topmost first.
  std::vector<Canvas*> canvases() const;

  // Used by Canvas and Graphic.
  void add(Canvas& c);
  void remove(Canvas& c);
  std::uint64_t nextSerial() { return ++serial_; }
  void add(Graphic& g);
  void remove(Graphic& g);

 private:
  void frame();
  void press(SceneObject* over);
  void release(SceneObject* over);
  void drag();
  void hover(SceneObject* over);
  void exitAll();

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Graphic*> graphics_;         // alive; a graphic removes itself when destroyed
  std::vector<Ref<SceneObject>> hovered_;  // from the deepest object up
  PointerEventData data_;
  bool tracking_ = false;  // the pointer was held when last seen
  std::uint64_t serial_ = 0;
};

}  // namespace engine

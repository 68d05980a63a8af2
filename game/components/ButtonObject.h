#pragma once
// Tap targets in the 3D scene and handlers that take pointer events and do nothing.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/MouseEvents.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// Fires onClick when the pointer is pressed on this object's collider and released over
// that same collider (seen through the main camera).
class ButtonObject : public engine::Component, public engine::MouseHandler {
  ENGINE_TYPE(ButtonObject, engine::Component)

 public:
  using OnClick = engine::EventList<>;

  // Fields
  OnClick onClick;

  // Pointer handlers (only the click acts)
  void onMouseUpAsButton() override;
};

class ButtonDown : public engine::Component, public engine::PointerDownHandler {
  ENGINE_TYPE(ButtonDown, engine::Component)

 public:
  void onPointerDown(engine::PointerEventData&) override {}
};

// Operations for animation events that need a receiver and nothing more.
class ScriptEvent : public engine::Component {
  ENGINE_TYPE_METHODS(ScriptEvent, engine::Component)

 public:
  void eventCall() {}
  void eventDamageCall() {}
  void eventEndDamage() {}
  void KickEvent() {}
};

}  // namespace game

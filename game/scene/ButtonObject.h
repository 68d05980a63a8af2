#pragma once
// Tap targets in the 3D scene and handlers that take pointer events and do nothing.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

// Fires onClick when the pointer is pressed on this object's collider and released over
// that same collider (seen through the main camera).
class ButtonObject : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::DragHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler {
  ENGINE_TYPE(ButtonObject, engine::Component)

 public:
  using OnClick = engine::EventList<>;

  // Fields
  OnClick onClick;

  // Pointer handlers (they do nothing)
  void onPointerDown(engine::PointerEventData&) override {}
  void onPointerUp(engine::PointerEventData&) override {}
  void onDrag(engine::PointerEventData&) override {}
  void onPointerEnter(engine::PointerEventData&) override {}
  void onPointerExit(engine::PointerEventData&) override {}

  // Hooks
  void update() override;

 private:
  engine::Collider* underPointer() const;  // this object's collider the pointer is over
  engine::Ref<engine::Collider> pressed_;  // the collider the press landed on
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

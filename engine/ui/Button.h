#pragma once
// Button: a click (pointer released over the object it was pressed on) calls onClick.
#include "engine/core/EventList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
  ENGINE_TYPE(Button, Selectable)

 public:
  EventList<> onClick;

  void press();  // what a click does: onClick, only while interactable
  void onPointerClick(PointerEventData&) override { press(); }
};

}  // namespace engine

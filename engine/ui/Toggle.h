#pragma once
// Toggle: an on / off switch; a click flips it.
#include "engine/core/EventList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public PointerClickHandler {
  ENGINE_TYPE(Toggle, Selectable)

 public:
  EventList<bool> onValueChanged;  // with the new state, on every change

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);                            // calls onValueChanged when it changes
  void setIsOnWithoutNotify(bool on);               // the same, silently
  void onPointerClick(PointerEventData&) override;  // flips it while interactable

 private:
  bool isOn_ = true;
};

}  // namespace engine

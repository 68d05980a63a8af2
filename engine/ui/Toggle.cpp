/*
 * Stores the new state before telling listeners, so one that reads isOn() sees it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
}

void Toggle::onPointerClick(PointerEventData&) {
  if (isInteractable()) setIsOn(!isOn_);
}

}  // namespace engine

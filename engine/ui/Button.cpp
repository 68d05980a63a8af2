/*
 * Fires the click listeners unless the control is currently not interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::press() {
  if (!isInteractable()) return;
  onClick.invoke();
}

}  // namespace engine

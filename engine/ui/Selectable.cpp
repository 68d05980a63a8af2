/*
 * Combines a control's own flag, its active state and its canvas groups' permission.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() &&
         CanvasGroup::allow(gameObject(), &CanvasGroup::interactable);
}

}  // namespace engine

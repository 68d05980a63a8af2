/*
 * One upward walk serves both switches, chosen by member pointer; all groups on an object are
 * asked before ignoreParentGroups ends the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace engine {

bool CanvasGroup::allow(const SceneObject& o, bool CanvasGroup::*flag) {
  for (const SceneObject* at = &o; at; at = at->parent()) {
    bool stop = false;
    for (CanvasGroup* g : at->getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!(g->*flag)) return false;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace engine

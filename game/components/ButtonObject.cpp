/*
 * Fires a button's `onClick` when one is bound, and registers four ScriptEvent methods so they can
 * be called by name.
 */
#include "game/components/ButtonObject.h"

namespace game {

void ButtonObject::onMouseUpAsButton() {
  if (onClick) onClick.invoke();
}

void ScriptEvent::declareMethods(engine::MethodTable& t) {
  t.add("eventCall", &ScriptEvent::eventCall);
  t.add("eventDamageCall", &ScriptEvent::eventDamageCall);
  t.add("eventEndDamage", &ScriptEvent::eventEndDamage);
  t.add("KickEvent", &ScriptEvent::KickEvent);
}

}  // namespace game

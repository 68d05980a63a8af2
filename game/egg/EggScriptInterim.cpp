/*
 * Opens an egg without the layer steps: startActionEgg asks the play controller for the reveal and
 * schedules parkEgg by name.
 */
#include "game/egg/EggScriptInterim.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/collection/DragPartController.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

void EggScriptInterim::declareMethods(engine::MethodTable& t) {
  // Needed by the invoke in startActionEgg, which finds the method by this string.
  t.add("parkEgg", &EggScriptInterim::parkEgg);
}

void EggScriptInterim::startActionEgg() {
  if (rootCollider) rootCollider->setEnabled(false);
  if (eggRigidbody) eggRigidbody->isKinematic = true;
  if (DragPartController* play = DragPartController::instance->get())
    play->openEgg(kOpenStartScale);
  else
    engine::console::error(describe() + ": no play controller to reveal the hero");
  // Scheduled even when no controller was found, so the egg is still put away.
  invoke("parkEgg", kParkSeconds);
}

// Hides the base method of the same name, which is not virtual; a change to one does not reach the
// other.
void EggScriptInterim::parkEgg() {
  CoreGameplay_Controller* level = CoreGameplay_Controller::instance->get();
  if (level && level->draftPos)
    transform().setParent(level->draftPos.get(), true);
  else
    engine::console::warning(describe() + ": no level holding place; the egg is only hidden");
  gameObject().setActive(false);
}

}  // namespace game

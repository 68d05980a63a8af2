/*
 * Registers SmileSound under its name, so that it can be called by that string.
 */
#include "game/egg/tools/CallEventEgg.h"

#include "game/egg/EggActions.h"

namespace game {

void CallEventEgg::declareMethods(engine::MethodTable& t) {
  t.add("SmileSound", &CallEventEgg::SmileSound);
}

void CallEventEgg::SmileSound() {
  egg::sound(StaticVar::keySound::Egg_Monster_1);
}

}  // namespace game

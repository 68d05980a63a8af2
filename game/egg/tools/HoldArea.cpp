#include "game/egg/tools/HoldArea.h"

#include "game/egg/EggScript.h"

namespace game::egg {

engine::Sequence holdThenOpen(HoldParts parts, int vibrateMs, float transition,
                              std::function<void()> done) {
  vibrate(vibrateMs);
  co_await engine::physicsStep();
  soundWhileOff(parts.eggSoundHold);
  show(parts.effectHold, true);
  crossFade(parts.animatorEgg, "Hold", transition);
  co_await engine::seconds(parts.timeHold * 0.5f);
  show(parts.textHint, false);
  show(parts.handHintHold, false);
  co_await engine::seconds(parts.timeHold * 0.5f);
  done();
}

engine::Sequence dropShellThenDone(engine::Ref<EggScript> theme, ShellDrop drop,
                                   std::function<void()> done) {
  if (theme) {
    moveBy(objectOf(theme->eggStep_1), drop.by, drop.seconds, engine::Ease::OutSine);
    show(theme->eggStep_2, true);
  }
  co_await engine::seconds(drop.doneAfter);
  done();
  co_await engine::seconds(drop.offAfter);
  if (theme) show(theme->eggStep_1, false);
  co_await engine::physicsStep();
}

}  // namespace game::egg

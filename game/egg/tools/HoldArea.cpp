/*
 * Runs the two timed sequences the hold openers share, the hold and the shell drop, each calling
 * the tool back through `done`.
 */
#include "game/egg/tools/HoldArea.h"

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
  // Reached only if the sequence was not stopped first. With timeHold 2 the hints go at 1 s and
  // this runs at 2 s.
  done();
}

engine::Sequence dropShellThenDone(engine::Ref<engine::Transform> shell,
                                   engine::Ref<engine::Transform> next, ShellDrop drop,
                                   std::function<void()> done) {
  moveBy(objectOf(shell), drop.by, drop.seconds, engine::Ease::OutSine);
  show(next, true);
  // Counted from the start of the drop, not from its end.
  co_await engine::seconds(drop.doneAfter);
  done();
  co_await engine::seconds(drop.offAfter);
  show(shell, false);
  co_await engine::physicsStep();
}

}  // namespace game::egg

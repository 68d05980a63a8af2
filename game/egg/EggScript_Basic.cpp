/*
 * Runs the basic theme's opening as a chain of three layers: a drag, a hammer and a hold. Each
 * active method sets up its tool and arms the layer; the matching done method ends it and
 * schedules the next by name, and the third starts the final sequence.
 */
#include "game/egg/EggScript_Basic.h"

#include "game/egg/EggActions.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/egg/tools/HammerEggJoystick.h"

namespace game {

namespace {
constexpr float kNextLayerSeconds = 0.5f;
constexpr float kStageOffSeconds = 0.5f;
constexpr float kRevealTurnSeconds = 0.25f;
constexpr float kRevealAfterSeconds = 0.099999994f;  // one float step under 0.1
constexpr float kStartScale = 0.2f;
constexpr float kTurnStep1Seconds = 0.5f;
}  // namespace

void EggScript_Basic::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Basic>(t);
  t.add("rotateEgg_Step_1", &EggScript_Basic::rotateEgg_Step_1);
}

void EggScript_Basic::startActionEgg() {
  beginOpening();
}

void EggScript_Basic::activeActionStep_1() {
  eventActiveEgg_1();
  egg::show(canvasTrigger, true);
  if (dragProcessEgg_Step_1) dragProcessEgg_Step_1->startSetupDrag();
  // The next shell is shown while the first still covers the egg, so it is already there when
  // doneActionStep_1 hides the first.
  egg::show(eggStep_2, true);
  armedLayer(1);
}

void EggScript_Basic::doneActionStep_1() {
  endLayer(1);
  egg::show(eggStep_1, false);
  invoke("activeActionStep_2", kNextLayerSeconds);
}

void EggScript_Basic::activeActionStep_2() {
  eventActiveEgg_2();
  egg::show(eggStep_3, true);
  // The hammer is handed this egg along with the switch-on.
  if (hammerEggJoystick) hammerEggJoystick->activeHammer(true, this);
  egg::show(textHintTapSmash, true);
  egg::show(handHintSmash, true);
  armedLayer(2);
}

void EggScript_Basic::doneActionStep_2() {
  endLayer(2);
  // The shell goes after the same half second that precedes layer 3, unlike the first shell, which
  // is hidden at once.
  egg::showLater(egg::objectOf(eggStep_2), kStageOffSeconds, false);
  invoke("activeActionStep_3", kNextLayerSeconds);
}

void EggScript_Basic::activeActionStep_3() {
  eventActiveEgg_3();
  if (eggHoldOpen) eggHoldOpen->setupStart();
  armedLayer(3);
}

void EggScript_Basic::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

// The reveal comes about 0.1 s into a linear 0.25 s turn, when the shell has turned roughly 72 of
// its 180 degrees.
engine::Sequence EggScript_Basic::finalSequence() {
  co_await engine::physicsStep();
  egg::sound(StaticVar::keySound::Egg_Basic_6);
  egg::turnBy(eggStep_3_Rotate, {0.0f, 0.0f, 180.0f}, kRevealTurnSeconds, engine::Ease::Linear);
  co_await engine::seconds(kRevealAfterSeconds);
  revealHero(kStartScale);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

void EggScript_Basic::rotateEgg_Step_1() {
  egg::turnBy(eggStep_1_Rotate, {0.0f, 160.0f, 0.0f}, kTurnStep1Seconds, engine::Ease::OutSine);
}

}  // namespace game

/*
 * Runs the dragon egg's layers in turn, then swaps the closed centre for the open one and reveals
 * the hero. Each active step raises its layer's event first and calls armedLayer last, after the
 * tools are set up; each done step calls endLayer before anything else. Layers 2 and 3 are started
 * by name through invoke, after a short delay.
 */
#include "game/egg/EggScript_Dragon.h"

#include "game/egg/EggActions.h"
#include "game/egg/tools/EggDragon_HoldOpen_Step_2.h"
#include "game/egg/tools/EggDragon_Step1_Tap.h"
#include "game/egg/tools/HammerEggJoystick.h"

namespace game {

namespace {
constexpr float kSecondLayerSeconds = 0.1f;
constexpr float kStageOffSeconds = 0.1f;
constexpr float kThirdLayerSeconds = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kStartScale = 0.0f;
}  // namespace

void EggScript_Dragon::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Dragon>(t);
}

void EggScript_Dragon::startActionEgg() {
  beginOpening();
}

void EggScript_Dragon::activeActionStep_1() {
  eventActiveEgg_1();
  egg::show(eggStep_1, true);
  // setupStart returns a sequence, which does nothing useful until it is started; the tap
  // component runs it, not this script.
  if (EggDragon_Step1_Tap* tap = eggDragon_Step1.get()) tap->startSequence(tap->setupStart());
  // The hammer waits, parked and hidden, for the third layer.
  if (hammerEggJoystick) hammerEggJoystick->activeHammer(false, this);
  egg::show(eggStep_2, true);
  armedLayer(1);
}

void EggScript_Dragon::doneActionStep_1() {
  endLayer(1);
  invoke("activeActionStep_2", kSecondLayerSeconds);
}

void EggScript_Dragon::activeActionStep_2() {
  eventActiveEgg_2();
  if (eggHoldOpen) eggHoldOpen->setupStart();
  armedLayer(2);
}

void EggScript_Dragon::doneActionStep_2() {
  endLayer(2);
  egg::show(eggStep_3, true);
  egg::showLater(egg::objectOf(eggStep_2), kStageOffSeconds, false);
  // Stage 3 appears at once, stage 2 is hidden at 0.1 s and the hammer layer starts at 0.5 s,
  // which leaves 0.4 s with stage 2 already gone.
  invoke("activeActionStep_3", kThirdLayerSeconds);
}

void EggScript_Dragon::activeActionStep_3() {
  eventActiveEgg_3();
  egg::show(eggCenterIdle, true);
  if (hammerEggJoystick) hammerEggJoystick->activeHammer(true, this);
  egg::show(textHintTapSmash, true);
  egg::show(handHintSmash, true);
  armedLayer(3);
}

void EggScript_Dragon::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Dragon::finalSequence() {
  co_await engine::physicsStep();
  egg::show(eggCenterOpen, true);
  co_await engine::physicsStep();
  // The idle centre is hidden one physics step after the open one is shown, so there is no moment
  // with neither switched on.
  egg::show(eggCenterIdle, false);
  egg::sound(keySoundEgg_3_Open);
  co_await engine::seconds(kRevealSeconds);
  revealHero(kStartScale);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

}  // namespace game

/*
 * Steps the trans egg through a hold, a set of taps and a second hold, then reveals the hero.
 * Layer 2 is scheduled by name 0.2 s after layer 1 ends; the handover to layer 3 and the reveal
 * are left to shared helpers that take this theme's delays and start scale.
 */
#include "game/egg/EggScript_Trans.h"

#include "game/egg/EggActions.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/egg/tools/EggTrans_Step1_HoldOpen.h"
#include "game/egg/tools/EggTrans_Step2_Tap.h"

namespace game {

namespace {
constexpr float kSecondLayerSeconds = 0.2f;
constexpr float kThirdLayerSeconds = 0.1f;
constexpr float kStageOffSeconds = 0.5f;
constexpr float kRevealTurnSeconds = 0.25f;
constexpr float kRevealAfterSeconds = 0.099999994f;  // one float step under 0.1
constexpr float kStartScale = 0.15f;
}  // namespace

void EggScript_Trans::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Trans>(t);
}

void EggScript_Trans::startActionEgg() {
  beginOpening();
}

void EggScript_Trans::activeActionStep_1() {
  eventActiveEgg_1();
  if (eggTrans_Step1_HoldOpen) eggTrans_Step1_HoldOpen->setupStart();
  armedLayer(1);
}

void EggScript_Trans::doneActionStep_1() {
  endLayer(1);
  invoke("activeActionStep_2", kSecondLayerSeconds);
}

void EggScript_Trans::activeActionStep_2() {
  eventActiveEgg_2();
  // Stage 3 is shown before the taps are set up, so it is in place when stage 2 goes.
  egg::show(eggStep_3, true);
  if (EggTrans_Step2_Tap* tap = eggTrans_Step2_Tap.get()) tap->startSequence(tap->setupStart());
  armedLayer(2);
}

void EggScript_Trans::doneActionStep_2() {
  // The order of the arguments counts: 0.5 s is the stage-off delay and 0.1 s the layer delay, and
  // swapping the two floats would still compile.
  endSecondLayer(kStageOffSeconds, kThirdLayerSeconds);
}

void EggScript_Trans::activeActionStep_3() {
  armHoldLayer(eggHoldOpen);
}

void EggScript_Trans::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Trans::finalSequence() {
  // Returns the helper's sequence unstarted; doneActionStep_3 is what starts it.
  return turnThenReveal(kRevealTurnSeconds, kRevealAfterSeconds, kStartScale);
}

}  // namespace game

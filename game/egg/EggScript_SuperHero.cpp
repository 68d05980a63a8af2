/*
 * Takes the super-hero egg from a tap to the hammer to a hold, then reveals the hero. Layers 1 and
 * 2 are set up here step by step, with the next stage shown before the layer is armed. The end of
 * layer 2, the start of layer 3 and the reveal go through shared helpers, to which this file gives
 * only its timings and its hold tool.
 */
#include "game/egg/EggScript_SuperHero.h"

#include "game/egg/EggActions.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/egg/tools/EggSuperHero_Step1_Tap.h"
#include "game/egg/tools/HammerEggJoystick.h"

namespace game {

namespace {
constexpr float kSecondLayerSeconds = 0.1f;
constexpr float kThirdLayerSeconds = 0.5f;
constexpr float kStageOffSeconds = 0.5f;
constexpr float kGrowScale = 1.3f;
constexpr float kGrowSeconds = 0.1f;
constexpr float kRevealTurnSeconds = 0.25f;
constexpr float kRevealAfterSeconds = 0.099999994f;  // one float step under 0.1
constexpr float kStartScale = 0.2f;
}  // namespace

void EggScript_SuperHero::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_SuperHero>(t);
}

void EggScript_SuperHero::startActionEgg() {
  beginOpening();
}

void EggScript_SuperHero::activeActionStep_1() {
  eventActiveEgg_1();
  if (EggSuperHero_Step1_Tap* tap = eggSuperHero_Step1_Tap.get())
    tap->startSequence(tap->setupStart());
  egg::show(eggStep_2, true);
  armedLayer(1);
}

void EggScript_SuperHero::doneActionStep_1() {
  endLayer(1);
  invoke("activeActionStep_2", kSecondLayerSeconds);
}

void EggScript_SuperHero::activeActionStep_2() {
  eventActiveEgg_2();
  // The growth to 1.3 takes 0.1 s and is not awaited, so the hammer is armed in the same call,
  // while the stage is still growing.
  egg::scaleTo(egg::objectOf(scalePosEggStep_2), kGrowScale, kGrowSeconds, engine::Ease::Linear);
  egg::show(eggStep_3, true);
  if (hammerEggJoystick) hammerEggJoystick->activeHammer(true, this);
  egg::show(textHintTapSmash, true);
  egg::show(handHintSmash, true);
  armedLayer(2);
}

void EggScript_SuperHero::doneActionStep_2() {
  // The stage-off delay goes first and the layer delay second. Both are 0.5 s here, so a swap
  // would go unnoticed until one of them changes.
  endSecondLayer(kStageOffSeconds, kThirdLayerSeconds);
}

void EggScript_SuperHero::activeActionStep_3() {
  armHoldLayer(eggHoldOpen);
}

void EggScript_SuperHero::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_SuperHero::finalSequence() {
  // This is a plain function that passes on the helper's sequence. Adding a co_await would turn it
  // into a coroutine, where this return is not allowed.
  return turnThenReveal(kRevealTurnSeconds, kRevealAfterSeconds, kStartScale);
}

}  // namespace game

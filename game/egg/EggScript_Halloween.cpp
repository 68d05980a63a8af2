/*
 * Leads the Halloween egg from one hold to a second and on to the taps, then reveals the hero. The
 * done steps of layers 1 and 2 schedule the next active step by name, while the last one starts
 * finalSequence. The tool of layer 1 matters beyond its own layer, because its wand stays until
 * doneActionStep_2 hides it.
 */
#include "game/egg/EggScript_Halloween.h"

#include "game/egg/EggActions.h"
#include "game/egg/tools/EggHalloween_Step1_HoldOpen.h"
#include "game/egg/tools/EggHalloween_Step3_Tap.h"
#include "game/egg/tools/EggHoldOpen.h"

namespace game {

namespace {
constexpr float kSecondLayerSeconds = 0.1f;
const engine::Vector3 kShellLift{0.0f, 10.0f, 0.0f};
constexpr float kShellLiftSeconds = 0.7f;
constexpr float kWandOffSeconds = 0.5f;
constexpr float kStageOffSeconds = 1.0f;
constexpr float kThirdLayerSeconds = 1.0f;
constexpr float kStartScale = 0.2f;
}  // namespace

void EggScript_Halloween::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Halloween>(t);
}

void EggScript_Halloween::startActionEgg() {
  beginOpening();
}

void EggScript_Halloween::activeActionStep_1() {
  eventActiveEgg_1();
  if (eggHalloween_Step1_HoldOpen) eggHalloween_Step1_HoldOpen->setupStart();
  armedLayer(1);
}

void EggScript_Halloween::doneActionStep_1() {
  endLayer(1);
  invoke("activeActionStep_2", kSecondLayerSeconds);
}

void EggScript_Halloween::activeActionStep_2() {
  eventActiveEgg_2();
  if (eggHoldOpen) eggHoldOpen->setupStart();
  armedLayer(2);
}

void EggScript_Halloween::doneActionStep_2() {
  endLayer(2);
  egg::show(eggStep_3, true);
  // The shell rises 10 units in 0.7 s while the rest is timed from the same moment: the wand goes
  // at 0.5 s, during the lift, and stage 2 at 1.0 s, 0.3 s after the lift ends. Layer 3 is also
  // due at 1.0 s.
  egg::moveBy(egg::objectOf(eggStep_2), kShellLift, kShellLiftSeconds, engine::Ease::OutSine);
  if (eggHalloween_Step1_HoldOpen)
    egg::showLater(eggHalloween_Step1_HoldOpen->wandStickObject, kWandOffSeconds, false);
  egg::showLater(egg::objectOf(eggStep_2), kStageOffSeconds, false);
  invoke("activeActionStep_3", kThirdLayerSeconds);
}

void EggScript_Halloween::activeActionStep_3() {
  eventActiveEgg_3();
  // The tap component runs its own setup sequence; armedLayer below is called without waiting for
  // that sequence to finish.
  if (EggHalloween_Step3_Tap* tap = eggHalloween_Step3_Tap.get())
    tap->startSequence(tap->setupStart());
  armedLayer(3);
}

void EggScript_Halloween::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Halloween::finalSequence() {
  co_await engine::physicsStep();
  revealHero(kStartScale);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

}  // namespace game

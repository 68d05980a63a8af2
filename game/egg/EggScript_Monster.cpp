/*
 * Drives the monster egg through taps, a second tool and a drag series, then reveals the hero.
 * Layers 1 and 2 are set up within a single call, but layer 3 is a sequence, because the stage has
 * to grow before its drag input is switched on. The same stage 3 clip is used twice: thirdLayer
 * enables it for the drag, and finalSequence speeds it up to finish the opening.
 */
#include "game/egg/EggScript_Monster.h"

#include "engine/core/Console.h"
#include "game/components/AnimScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggMonster_Step_1_Tap.h"
#include "game/egg/tools/EggMonster_Step_2.h"

namespace game {

namespace {
constexpr float kSecondLayerSeconds = 0.1f;
constexpr float kStageOffSeconds = 0.5f;
constexpr float kThirdLayerSeconds = 0.5f;
constexpr float kGrowDelay = 0.2f;
constexpr float kGrowScale = 1.25f;
constexpr float kGrowSeconds = 0.2f;
constexpr float kArmSeconds = 0.25f;
constexpr float kPlayOnSpeed = 30.0f;  // the stage clip plays out this much faster
constexpr float kRevealSeconds = 0.35f;
constexpr float kStartScale = 0.5f;
constexpr float kMonsterLastWait = 1.0f;
constexpr float kTurnStep1Seconds = 0.5f;
}  // namespace

void EggScript_Monster::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Monster>(t);
  t.add("rotateEgg_Step_1", &EggScript_Monster::rotateEgg_Step_1);
}

void EggScript_Monster::startActionEgg() {
  beginOpening();
}

void EggScript_Monster::activeActionStep_1() {
  eventActiveEgg_1();
  egg::show(buttonTap, true);
  if (eggMonster_Step_1_Tap) eggMonster_Step_1_Tap->startSetupTap(true, this);
  egg::show(textHintTap, true);
  egg::show(handHintTap, true);
  // Stage 2 is kept off during layer 1, so it cannot show beside the stage being tapped.
  egg::show(eggStep_2, false);
  armedLayer(1);
}

void EggScript_Monster::doneActionStep_1() {
  endLayer(1);
  egg::show(eggStep_1, false);
  invoke("activeActionStep_2", kSecondLayerSeconds);
}

void EggScript_Monster::activeActionStep_2() {
  eventActiveEgg_2();
  if (eggMonster_Step_2) eggMonster_Step_2->startSetup();
  armedLayer(2);
}

void EggScript_Monster::doneActionStep_2() {
  endLayer(2);
  egg::showLater(egg::objectOf(eggStep_2), kStageOffSeconds, false);
  // Stage 2 is hidden and layer 3 started after the same 0.5 s, so change the two delays together
  // if the handover is to stay tight.
  invoke("activeActionStep_3", kThirdLayerSeconds);
}

void EggScript_Monster::activeActionStep_3() {
  startSequence(thirdLayer());
}

// After the first physics step the stage waits 0.2 s, grows to 1.25 in 0.2 s, and the drag is
// armed at 0.45 s, about 0.05 s after the growth ends. The layer's event is raised before any of
// these waits.
engine::Sequence EggScript_Monster::thirdLayer() {
  eventActiveEgg_3();
  co_await engine::physicsStep();
  co_await engine::seconds(kGrowDelay);
  egg::scaleTo(egg::objectOf(eggStep_3), kGrowScale, kGrowSeconds, engine::Ease::Linear);
  co_await engine::seconds(kArmSeconds);
  if (AnimScript* anim = step_3_AnimScript.get(); anim && anim->mainAnim)
    anim->mainAnim->setEnabled(true);
  egg::show(canvasTrigger, true);
  if (dragProcessEgg_Step_3) dragProcessEgg_Step_3->startSetupDrag();
  armedLayer(3);
}

void EggScript_Monster::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Monster::finalSequence() {
  engine::console::info("finalSequence");
  // The speed is raised before the wait below. At 30 times normal speed, 0.35 s covers about 10.5
  // s of the clip, so what is left of a shorter clip has played out by the reveal.
  if (AnimScript* anim = step_3_AnimScript.get(); anim && anim->mainAnim)
    anim->mainAnim->speed = kPlayOnSpeed;
  co_await engine::physicsStep();
  co_await engine::seconds(kRevealSeconds);
  revealHero(kStartScale);
  // This theme waits its own 1 s here instead of using the shared kLastWait.
  co_await engine::seconds(kMonsterLastWait);
  parkEgg();
}

void EggScript_Monster::rotateEgg_Step_1() {
  egg::turnBy(eggStep_1_Rotate, {0.0f, 160.0f, 0.0f}, kTurnStep1Seconds, engine::Ease::OutSine);
}

}  // namespace game

/*
 * Takes the dinosaur egg through three layers, then reveals the hero. Each layer is set up by an
 * active step that finishes with armedLayer, directly or in a sequence it starts, and is closed by
 * a done step that begins with endLayer. Layer 1 has an extra stage between the two:
 * eggStep_1_Open starts shellOpen, which plays the shell's opening and itself calls
 * doneActionStep_1. Stage 2 is already shown during layer 1, and stage 3 during layer 2.
 */
#include "game/egg/EggScript_Dino.h"

#include "game/components/AnimScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggDino_HoldOpen.h"
#include "game/egg/tools/HammerEggJoystick.h"

namespace game {

namespace {
constexpr float kSoundGapSeconds = 0.3f;
constexpr float kDropDelay = 0.4f;
const engine::Vector3 kShellDrop{0.0f, -10.0f, 0.0f};
constexpr float kShellDropSeconds = 0.6f;
constexpr float kOpenDoneSeconds = 0.5f;
constexpr float kGrowScale = 1.5f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kArmSeconds = 0.5f;
constexpr float kStageOffSeconds = 0.5f;
constexpr float kThirdLayerSeconds = 0.1f;
constexpr float kStartScale = 0.5f;
}  // namespace

void EggScript_Dino::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Dino>(t);
  t.add("eggStep_1_Open", &EggScript_Dino::eggStep_1_Open);
}

void EggScript_Dino::startActionEgg() {
  beginOpening();
}

void EggScript_Dino::activeActionStep_1() {
  eventActiveEgg_1();
  egg::show(canvasTrigger, true);
  if (dragProcessEgg_Step_1) dragProcessEgg_Step_1->startSetupDrag();
  // Puts the scale at 1 before stage 2 is shown, so the growth to 1.5 in secondLayer starts from a
  // known size.
  if (scaleTransformStep_2) scaleTransformStep_2->localScale = engine::Vector3(1.0f);
  egg::show(eggStep_2, true);
  armedLayer(1);
}

void EggScript_Dino::eggStep_1_Open() {
  startSequence(shellOpen());
}

// Counted from the first physics step, the second sound comes at 0.3 s, the effect at 0.6 s, the
// drop at 1.0 s and the end of the layer at 1.5 s. The drop takes 0.6 s, so the stage is hidden
// about 0.1 s before it would finish.
engine::Sequence EggScript_Dino::shellOpen() {
  co_await engine::physicsStep();
  egg::sound(StaticVar::keySound::Egg_Dino_1);
  if (AnimScript* anim = step_1_AnimScript.get(); anim && anim->mainAnim) {
    anim->mainAnim->speed = 1;
    anim->mainAnim->play("Egg_Dino_Step_1_Open");
  }
  co_await engine::seconds(kSoundGapSeconds);
  egg::sound(StaticVar::keySound::Egg_Dino_2);
  co_await engine::seconds(kSoundGapSeconds);
  egg::show(effectOpen_Step_1, true);
  co_await engine::seconds(kDropDelay);
  egg::moveBy(egg::objectOf(eggStep_1), kShellDrop, kShellDropSeconds, engine::Ease::OutSine);
  co_await engine::seconds(kOpenDoneSeconds);
  doneActionStep_1();
}

void EggScript_Dino::doneActionStep_1() {
  endLayer(1);
  egg::show(eggStep_1, false);
  activeActionStep_2();
}

void EggScript_Dino::activeActionStep_2() {
  startSequence(secondLayer());
}

engine::Sequence EggScript_Dino::secondLayer() {
  eventActiveEgg_2();
  co_await engine::physicsStep();
  egg::scaleTo(egg::objectOf(scaleTransformStep_2), kGrowScale, kGrowSeconds,
               engine::Ease::OutBack);
  // This wait is 0.1 s longer than the growth, so the hammer is armed on a stage that has stopped
  // growing.
  co_await engine::seconds(kArmSeconds);
  egg::show(eggStep_3, true);
  if (hammerEggJoystick) hammerEggJoystick->activeHammer(true, this);
  egg::show(textHintTapSmash, true);
  egg::show(handHintSmash, true);
  armedLayer(2);
}

void EggScript_Dino::doneActionStep_2() {
  endLayer(2);
  egg::showLater(egg::objectOf(eggStep_2), kStageOffSeconds, false);
  // Layer 3 starts 0.4 s before stage 2 is hidden. The method is named by a string, so the
  // compiler does not catch a rename.
  invoke("activeActionStep_3", kThirdLayerSeconds);
}

void EggScript_Dino::activeActionStep_3() {
  eventActiveEgg_3();
  if (eggHoldOpen) eggHoldOpen->setupStart();
  armedLayer(3);
}

void EggScript_Dino::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Dino::finalSequence() {
  co_await engine::physicsStep();
  revealHero(kStartScale);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

}  // namespace game

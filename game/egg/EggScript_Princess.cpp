/*
 * Opens the princess egg with two drag series and a hold, then reveals the hero. The end of each
 * drag series starts a sequence, openFirst or openSecond, that plays the shell's opening, drops
 * the stage and calls the next active step directly. Both sequences go on running after that call
 * to hide the old stage, so they overlap the layer they have started. Stage 2 begins small and
 * reaches full size only as stage 1 falls away.
 */
#include "game/egg/EggScript_Princess.h"

#include "game/components/PoolingScript.h"
#include "game/components/TweenComponent.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggHoldOpen.h"

namespace game {

namespace {
constexpr float kSecondStageStartScale = 0.65f;
constexpr float kFadeFirst = 0.1f;
constexpr float kEffectSeconds = 0.1f;
constexpr float kFirstOpenSeconds = 1.0f;
constexpr float kSecondOpenSeconds = 0.7f;
const engine::Vector3 kShellDrop{0.0f, -15.0f, 0.0f};
constexpr float kShellDropSeconds = 1.0f;
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kNextLayerDelay = 0.5f;
constexpr float kFirstOffSeconds = 1.0f;
constexpr float kThirdLayerDelay = 0.35f;
const engine::Vector3 kRevealLift{0.0f, 10.0f, 0.0f};
constexpr float kRevealLiftSeconds = 0.1f;
constexpr float kStartScale = 0.2f;
constexpr float kTurnStep1Delay = 0.1f;
constexpr float kTurnStep1Seconds = 0.5f;

// Sets the speed to 1 first, so the clip runs at normal speed whatever the animator was left at. A
// transition of 0, as stage 2 uses, switches to the clip without a blend. A null animator is
// skipped.
void openStage(const engine::Ref<engine::Animator>& a, float transition) {
  if (!a) return;
  a->speed = 1;
  a->crossFade("Open", transition);
}

// A stage's own tween component stops before the stage drops away.
void stopStageTween(const engine::Ref<engine::Transform>& stage) {
  if (!stage) return;
  // A stage without this component is left as it is. Both callers wait a physics step after this
  // before they start the drop.
  if (auto* tween = stage->gameObject().getComponent<TweenComponent>()) tween->setEnabled(false);
}

// Shows one pooled object per call. With no pool, or when the pool gives back null, the effect is
// left out and the step goes on.
void attachEffect(const engine::Ref<PoolingScript>& pool) {
  if (PoolingScript* p = pool.get())
    if (engine::SceneObject* fx = p->getPoolObject()) fx->setActive(true);
}
}  // namespace

void EggScript_Princess::declareMethods(engine::MethodTable& t) {
  declareLayers<EggScript_Princess>(t);
  t.add("rotateEgg_Step_1", &EggScript_Princess::rotateEgg_Step_1);
}

void EggScript_Princess::startActionEgg() {
  // Must come before the opening starts, so stage 2 is already at 0.65 when layer 1 shows it
  // behind the first shell. openFirst later brings it to 1.
  if (eggStep_2) eggStep_2->localScale = engine::Vector3(kSecondStageStartScale);
  beginOpening();
}

void EggScript_Princess::activeActionStep_1() {
  eventActiveEgg_1();
  egg::show(canvasTrigger_Step_1, true);
  if (dragProcessEgg_Step_1) dragProcessEgg_Step_1->startSetupDrag();
  egg::show(toolStep_2, false);
  egg::show(eggStep_2, true);
  armedLayer(1);
}

void EggScript_Princess::doneActionStep_1() {
  endLayer(1);
  attachEffect(effectAttach);
  startSequence(openFirst());
}

// Leaving physics steps aside, the effect shows at 0.1 s, the drop starts at 1.1 s, stage 2 grows
// from 1.6 s and layer 2 starts at 2.1 s, just as the 1 s drop ends. Stage 1 is hidden at 3.1 s,
// while layer 2 is already in play.
engine::Sequence EggScript_Princess::openFirst() {
  co_await engine::physicsStep();
  // The drag input is switched off a physics step before the shell opens, so no drag input is
  // taken during the opening.
  egg::show(canvasTrigger_Step_1, false);
  co_await engine::physicsStep();
  egg::sound(StaticVar::keySound::Egg_Princess_2);
  openStage(eggStep_1_Animator, kFadeFirst);
  co_await engine::seconds(kEffectSeconds);
  egg::show(effectOpen_Step_1, true);
  co_await engine::seconds(kFirstOpenSeconds);
  stopStageTween(eggStep_1);
  co_await engine::physicsStep();
  egg::moveBy(egg::objectOf(eggStep_1), kShellDrop, kShellDropSeconds, engine::Ease::OutSine);
  co_await engine::seconds(kGrowDelay);
  egg::scaleTo(egg::objectOf(eggStep_2), 1.0f, kGrowSeconds, engine::Ease::OutBack);
  co_await engine::seconds(kNextLayerDelay);
  egg::show(toolStep_2, true);
  egg::sound(StaticVar::keySound::Item_Show);
  activeActionStep_2();
  co_await engine::seconds(kFirstOffSeconds);
  egg::show(eggStep_1, false);
}

void EggScript_Princess::activeActionStep_2() {
  eventActiveEgg_2();
  egg::show(canvasTrigger_Step_2, true);
  if (dragProcessEgg_Step_2) dragProcessEgg_Step_2->startSetupDrag();
  egg::show(eggStep_3, true);
  armedLayer(2);
}

void EggScript_Princess::doneActionStep_2() {
  endLayer(2);
  startSequence(openSecond());
}

// Follows the pattern of openFirst with shorter waits: the drop starts at about 0.8 s and layer 3
// at about 1.15 s. Stage 3 needs no showing here, since activeActionStep_2 did that.
engine::Sequence EggScript_Princess::openSecond() {
  co_await engine::physicsStep();
  egg::show(canvasTrigger_Step_2, false);
  co_await engine::physicsStep();
  egg::sound(StaticVar::keySound::Egg_Princess_6);
  openStage(eggStep_2_Animator, 0);
  co_await engine::seconds(kEffectSeconds);
  egg::show(effectOpen_Step_2, true);
  co_await engine::seconds(kSecondOpenSeconds);
  stopStageTween(eggStep_2);
  co_await engine::physicsStep();
  egg::moveBy(egg::objectOf(eggStep_2), kShellDrop, kShellDropSeconds, engine::Ease::OutSine);
  egg::show(toolStep_2, false);
  co_await engine::seconds(kThirdLayerDelay);
  activeActionStep_3();
  co_await engine::physicsStep();
  // Hides stage 2 one physics step after layer 3 starts, about 0.35 s into a drop set to last 1 s.
  egg::show(eggStep_2, false);
}

void EggScript_Princess::activeActionStep_3() {
  eventActiveEgg_3();
  if (eggHoldOpen) eggHoldOpen->setupStart();
  armedLayer(3);
}

void EggScript_Princess::doneActionStep_3() {
  endLayer(3);
  startSequence(finalSequence());
}

engine::Sequence EggScript_Princess::finalSequence() {
  co_await engine::physicsStep();
  // The lift takes only 0.1 s and is not awaited, so stage 3 moves out of the way while the hero
  // is being revealed.
  egg::moveBy(eggStep_3_Rotate, kRevealLift, kRevealLiftSeconds, engine::Ease::OutSine);
  revealHero(kStartScale);
  egg::show(underObject, false);
  co_await engine::seconds(kLastWait);
  parkEgg();
}

// The effect appears at once, but the turn starts 0.1 s later and so ends 0.6 s after the call.
void EggScript_Princess::rotateEgg_Step_1() {
  attachEffect(effectAttach);
  egg::turnBy(eggStep_1_Rotate, {0.0f, -90.0f, 0.0f}, kTurnStep1Seconds, engine::Ease::OutSine,
              kTurnStep1Delay, engine::Space::Local);
}

}  // namespace game

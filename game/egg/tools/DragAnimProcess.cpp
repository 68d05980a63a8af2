/*
 * Ties a drag's progress to an animation clip and walks through the children one by one. During a
 * drag setProcess poses the clip at the matching time; setProcessEnd then starts stepEnd, which
 * lets the remainder play and either prepares the next child or starts doneProcess. `currentStep`
 * picks both the clip and the child, so startSetupDrag has to run first to reset it and count the
 * children.
 */
#include "game/egg/tools/DragAnimProcess.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rounding.h"
#include "game/components/AnimScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/DragActionPoint.h"

namespace game {

namespace {
constexpr float kRestSpeed = 5.0f;        // the rest of a step's clip plays this much faster
constexpr float kGoStraightOn = 0.05f;    // progress short of 1 that needs no play-out
constexpr float kNextStepSeconds = 0.5f;  // between two steps
constexpr float kDoneSeconds = 0.1f;
constexpr int kStepVibrateMs = 35;
}  // namespace

std::string DragAnimProcess::clipName(std::int32_t step) const {
  return animName + "_Step_" + std::to_string(step);
}

void DragAnimProcess::hideSteps() {
  for (engine::Transform* step : transform().children()) step->gameObject().setActive(false);
}

void DragAnimProcess::showStep(std::int32_t step) {
  StaticVar::setActiveChildTransform(transform(), step);
}

void DragAnimProcess::startSetupDrag() {
  currentStep = 0;
  maxStep = transform().childCount() - 1;
  hideSteps();
  showStep(0);
}

void DragAnimProcess::setProcess(DragActionPoint* point) {
  stepCurrent = clipName(currentStep);
  AnimScript* anim = animScriptCurrent.get();
  if (!anim) return;
  const float t = point ? anim->getDurationClipByName(stepCurrent) * point->process : 0.0f;
  // A missing clip has no frame rate: the same-frame check is skipped.
  if (auto clip = anim->getAnimationClipByName(stepCurrent); clip && point) {
    // A 2 second clip at 30 frames per second and progress 0.25 gives t = 0.5, frame 15. Moves
    // that stay within that frame neither pose the clip again nor reach the sound call.
    if (anim->frameProcessCurrent == engine::floatToInt(t * clip->frameRate)) return;
  }
  anim->setProcessAnim(anim->mainAnim.get(), true, stepCurrent, 0, t, 0, true, 0);
  egg::soundWhileOff(keySoundDrag);
}

void DragAnimProcess::setProcessEnd(DragActionPoint* point) {
  // The sequence gets its own copy of the clip name, so a later setProcess cannot change which
  // clip this ending measures.
  startSequence(stepEnd(stepCurrent, engine::Ref<DragActionPoint>(point)));
}

engine::Sequence DragAnimProcess::stepEnd(std::string clip, engine::Ref<DragActionPoint> point) {
  egg::sound(keySoundDone);
  co_await engine::physicsStep();
  const float left = point ? 1.0f - point->process : 0.0f;
  if (left > kGoStraightOn) {
    AnimScript* anim = animScriptCurrent.get();
    const float length = anim ? anim->getDurationClipByName(clip) : 0.0f;
    if (anim && anim->mainAnim) anim->mainAnim->speed = kRestSpeed;
    // At progress 0.9 a 2 second clip has 0.2 seconds left, which pass in 0.04 seconds at five
    // times the speed.
    co_await engine::seconds(length * left / kRestSpeed);
    co_await engine::physicsStep();
  }
  if (currentStep < maxStep) {
    // Raised before the increment, so listeners still read the number of the finished step.
    eventDoneStep.invoke();
    ++currentStep;
    clip = clipName(currentStep);
    hideSteps();
    co_await engine::seconds(kNextStepSeconds);
    // The next clip is set to its start before the child appears, so the new step does not open on
    // the old pose.
    if (AnimScript* anim = animScriptCurrent.get())
      anim->setProcessAnim(anim->mainAnim.get(), true, clip, 0, 0, 0, true, 0);
    showStep(currentStep);
    egg::vibrate(kStepVibrateMs);
    co_await engine::physicsStep();
  } else {
    startSequence(doneProcess());
    hideSteps();
    egg::vibrate(kStepVibrateMs);
    co_await engine::physicsStep();
  }
}

engine::Sequence DragAnimProcess::doneProcess() {
  co_await engine::seconds(kDoneSeconds);
  eventDone.invoke();
  gameObject().setActive(false);
}

}  // namespace game

/*
 * Runs the stage steps as coroutines: the base class decides when a run starts, and each subclass
 * supplies runActionSequence. A run waits its delay, resolves its references, acts, and then fires
 * isDone if it has listeners. A missing reference logs one line and ends the run at that point, so
 * what was already done stays done and isDone does not fire.
 */
#include "game/components/ElementStageAction.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/NumberText.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

void ElementStageAction::declareMethods(engine::MethodTable& t) {
  t.add("runAction", &ElementStageAction::runAction);
  t.add("TestRunAction", &ElementStageAction::TestRunAction);
  t.add("clearFunction", &ElementStageAction::clearFunction);
}

// Every way of starting a run passes through here, so a run made by onEnable or TestRunAction also
// uses up the single run that runAction allows.
void ElementStageAction::startRun() {
  isRunAction = true;
  startSequence(runActionSequence());
}

void ElementStageAction::runAction() {
  if (!isRunAction) startRun();
}

// Does not stop an earlier run, so repeated calls can overlap and each fire isDone.
void ElementStageAction::TestRunAction() {
  startRun();
}

// Ending the sequences also drops their waiting isDone calls. The tween stop is given this object,
// whereas ESA_SetTransform starts its tweens on the target's object.
void ElementStageAction::clearFunction() {
  stopAllSequences();
  engine::tween::stopValues(gameObject());
}

void ElementStageAction::onEnable() {
  if (isRunWhileActive) startRun();
}

void ElementStageAction::missing(std::string_view what) const {
  engine::console::error(describe() + ": " + std::string(what) +
                         " is missing; the step stops here");
}

namespace {
// The level shell's holding place or camera; null (with the reason logged by the caller).
CoreGameplay_Controller* shell() {
  return CoreGameplay_Controller::instance->get();
}
}  // namespace

engine::Sequence ESA_AddForce::runActionSequence() {
  co_await engine::seconds(timeDelay);
  Transform* dir = directionTransform.get();
  if (!dir) co_return missing("directionTransform");
  // Worked out once, after the delay, and shared by all targets. The length includes z although
  // the push does not: a difference of (3, 0, 4) leaves x = 0.6.
  const Vector3 direction = engine::normalise(dir->position() - transform().position());
  engine::Random& random = engine::Engine::current().random();
  for (const auto& ref : targetObjects) {
    SceneObject* target = ref.get();
    // Targets earlier in the list have already been pushed by now; later ones are left alone.
    if (!target) co_return missing("a target object");
    if (setDraftParent) {
      CoreGameplay_Controller* s = shell();
      if (!s || !s->draftPos) co_return missing("the level shell's draftPos");
      target->transform().setParent(s->draftPos.get(), true);
    }
    if (!target->activeSelf()) target->setActive(true);
    auto& body = target->addComponent<engine::Rigidbody>();  // the one it has, else a new one
    // A kinematic body ignores forces, so the impulse would have no effect.
    body.isKinematic = false;
    // Drawn anew for each target, so that a group scatters.
    const float jx = random.range(-offset.x, offset.x);
    const float jy = random.range(-offset.y, offset.y);
    const Vector3 jitter(random.range(-offsetPosition.x, offsetPosition.x),
                         random.range(-offsetPosition.y, offsetPosition.y),
                         random.range(-offsetPosition.z, offsetPosition.z));
    const Vector3 base = pointOffset ? pointOffset->position() : body.position();
    // With direction.x 0.6, jitter 0.1 and force.x 10, the x impulse is 7. A point away from the
    // centre of mass also makes the body spin.
    body.addForceAtPosition(
        Vector3((direction.x + jx) * force.x, (direction.y + jy) * force.y, 0.0f), base + jitter,
        engine::ForceMode::Impulse);
  }
  if (!isDone) co_return;
  co_await engine::physicsStep();
  isDone.invoke();
}

engine::Sequence ESA_SetActive::runActionSequence() {
  co_await engine::seconds(timeDelay);
  for (const auto& ref : targetObjects) {
    SceneObject* target = ref.get();
    if (!target) co_return missing("a target object");
    // If a target is this step's own object or a parent of it, switching it off disables the step,
    // which ends this run before isDone.
    target->setActive(isActive);
  }
  if (!isDone) co_return;
  co_await engine::physicsStep();
  isDone.invoke();
}

engine::Sequence ESA_SetAnimCharacter::runActionSequence() {
  CharacterAnimScript* driver = characterAnimScript.get();
  if (!driver) co_return missing("characterAnimScript");
  // The driver waits the delay itself and replaces any earlier main play of the character.
  const bool next = nextAnimationName != CharacterAnimationId::None;
  // The enum member's name is passed as the state name, so renaming a member changes which state
  // is asked for. Without a follow-up, the last three arguments are neutral.
  driver->setAnim(std::string(engine::enumName(animationName)), isLoop, timeDelay, crossFadeTime,
                  next, next ? std::string(engine::enumName(nextAnimationName)) : std::string(),
                  next && isLoopAnimationNext, next ? crossFadeTimeAnimationNext : 0.0f);
  if (!isDone) co_return;
  // Waits the same delay that the driver was given, so isDone coincides with the start of the
  // play.
  co_await engine::seconds(timeDelay);
  isDone.invoke();
}

engine::Sequence ESA_SetTransform::runActionSequence() {
  if (timeDelay > 0) co_await engine::seconds(timeDelay);
  if (isCameraIngame) {
    CoreGameplay_Controller* s = shell();
    if (!s || !s->cameraIngameTransform) co_return missing("the level shell's in-game camera");
    targetTransform = s->cameraIngameTransform;  // kept for later runs
  }
  Transform* target = targetTransform.get();
  if (!target) co_return missing("targetTransform");
  SceneObject& o = target->gameObject();
  // Each group checks its destination only when reached, so a missing destinationRotate stops the
  // run with the position tween already started.
  if (isPosition) {
    if (!destinationPosition) co_return missing("destinationPosition");
    engine::tween::moveTo(o, destinationPosition->position(),
                          {.time = timePosition, .ease = easeTypePosition});
  }
  if (isRotate) {
    if (!destinationRotate) co_return missing("destinationRotate");
    engine::tween::rotateTo(o, destinationRotate->eulerAngles(),
                            {.time = timeRotate, .ease = easeTypeRotate});
  }
  if (isScale) {
    if (!destinationScale) co_return missing("destinationScale");
    const Vector3 s = destinationScale->localScale;
    engine::tween::scaleTo(o, s, {.time = timeScale, .ease = easeTypeScale});
    engine::console::info("destinationScale.localScale:  (" + engine::formatFixed(s.x, 2) + ", " +
                          engine::formatFixed(s.y, 2) + ", " + engine::formatFixed(s.z, 2) + ")");
  }
  if (!isDone) co_return;
  // Times of 1, 0.5 and 3 wait 3 seconds, even if the group with the 3 is switched off.
  co_await engine::seconds(std::max({timePosition, timeRotate, timeScale}));
  isDone.invoke();
}

}  // namespace game

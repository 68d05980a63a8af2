/*
 * Moves scene objects along curved or straight paths with coroutines that wait for physics steps
 * between moves. The public calls check the target, wrap it in a Ref and start a sequence, which
 * tests that Ref again after its waits because the object can vanish meanwhile. CurveMove keeps
 * its progress in a local variable, so its flights are independent. Jump and Throw keep theirs in
 * members, so a new call must stop the old sequence before it resets the progress.
 */
#include "game/components/CurveMoveClass.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// A time that would give a non-finite or non-positive step makes no flight at all.
bool flightTime(float time) {
  // The last test rejects tiny positive times, where 0.02 / time overflows to infinity.
  return std::isfinite(time) && time > 0 && std::isfinite(0.02f / time);
}

// For time 1 the step is 0.02 at p = 0, 0.03 at p = 0.25 and 0.04 at p = 1.
float arcStep(float p, float time) {
  return (std::sqrt(p) + 1.0f) * 0.02f / time;
}

// Turns the object's local up axis along its last move in the x-y plane.
void faceMotion(Transform& t, const Vector3& before) {
  // The vector points backwards, so adding 90 degrees brings the up axis round to the front. A
  // move to the right gives 180 + 90 = 270 degrees, which points up along +x.
  const Vector3 back = before - t.position();
  float degrees = 0;
  if (std::sqrt(back.x * back.x + back.y * back.y) >= 1e-15f)
    degrees = std::atan2(back.y, back.x) * engine::kRad2Deg;
  t.localRotation = engine::euler(0.0f, 0.0f, degrees + 90.0f);
}

}  // namespace

void CurveMoveClass::CurveMove(SceneObject* target, Transform* destination, std::string type,
                               engine::EventList<> isDone, bool isDontDestroy, bool isRotate,
                               bool isDisable, float maxOffset, float time, float delayTime,
                               float localScale, bool isScale) {
  if (!target) {
    engine::console::error(describe() + ": CurveMove has no target to fly");
    return;
  }
  startSequence(curveMoveSequence(Ref<SceneObject>(target), Ref<Transform>(destination),
                                  std::move(type), std::move(isDone), isDontDestroy, isRotate,
                                  isDisable, maxOffset, time, delayTime, localScale, isScale));
}

engine::Sequence CurveMoveClass::curveMoveSequence(Ref<SceneObject> target,
                                                   Ref<Transform> destination, std::string type,
                                                   engine::EventList<> isDone, bool isDontDestroy,
                                                   bool isRotate, bool isDisable, float maxOffset,
                                                   float time, float delayTime, float localScale,
                                                   bool isScale) {
  // The scale is read before the delay but the start position after it, so the flight begins
  // wherever the object then is. Only x is kept, so scaling makes all three axes equal.
  const float startScale = target->transform().localScale.x;
  co_await engine::seconds(delayTime);
  if (!target) co_return;  // gone before the start: nothing more happens
  const Vector3 start = target->transform().position();
  const bool arcY = type == "Y", arcX = type == "X";
  // Another type, or a time that makes no progress, goes straight to the landing.
  if ((arcY || arcX) && flightTime(time)) {
    float p = 0;
    // The destination is read again on each pass, so a moving one is tracked. Losing either object
    // ends the loop, not the sequence.
    while (p <= 1 && target && destination) {
      // The last pass takes p past 1. The clamp below holds the path at its end, and the landing
      // sets the exact scale.
      p += arcStep(p, time);
      Transform& t = target->transform();
      if (isScale) t.localScale = Vector3(startScale + (localScale - startScale) * p);
      const Vector3 before = t.position();
      Vector3 at = engine::lerp(start, destination->position(), engine::clamp01(p));
      const float wave = maxOffset * std::sin(p * engine::kPi);
      // The sideways arc bulges against the direction of travel: from x = 0 to x = 4 with
      // maxOffset 2, halfway is 2 - 2 = 0.
      if (arcY)
        at.y += std::max(wave, 0.0f);
      else
        at.x += start.x > destination->position().x ? wave : -wave;
      t.setPosition(at);
      if (isRotate) faceMotion(t, before);
      co_await engine::physicsStep();
    }
  }
  co_await engine::physicsStep();
  if (isScale && target) target->transform().localScale = Vector3(localScale);
  if (target && destination) target->transform().setPosition(destination->position());
  // Fires even if the target or destination was lost in flight; only a target lost during the
  // delay ends the sequence without it.
  isDone.invoke();
  // Listeners may have removed the target, so it is tested again.
  if (isDisable && target && target->activeSelf()) target->setActive(false);
  if (!isDontDestroy && target) engine::destroy(target.get());
}

void SkillsGun::Jump(SceneObject* target, Vector3 destination, float maxOffset, float time,
                     int type, engine::EventList<> e, float delayTime, bool isDontDestroy) {
  // Stopping comes first because the old sequence advances the same JumpProgress. This happens
  // before the target check, so a call with a null target still cancels the running jump.
  if (jumpStarted) {
    stopSequence(activeJump);
    JumpProgress = 0;
  }
  if (!target) {
    engine::console::error(describe() + ": Jump has no target");
    isStartJump = false;
    return;
  }
  // The flags are set before the start, so the sequence has the last word on isStartJump however
  // soon it ends.
  jumpStarted = true;
  isStartJump = true;
  activeJump = startSequence(jumpSequence(Ref<SceneObject>(target), destination, maxOffset, time,
                                          type, std::move(e), delayTime, isDontDestroy));
}

engine::Sequence SkillsGun::jumpSequence(Ref<SceneObject> target, Vector3 destination,
                                         float maxOffset, float time, int type,
                                         engine::EventList<> e, float delayTime,
                                         bool isDontDestroy) {
  co_await engine::seconds(delayTime);
  if (!target) {
    isStartJump = false;
    co_return engine::console::error(describe() + ": the jumping object is gone");
  }
  const Vector3 start = target->transform().position();
  while (flightTime(time) && JumpProgress <= 1) {
    // Unlike CurveMove, a target lost in flight ends the jump with an error and without firing e.
    if (!target) {
      isStartJump = false;
      co_return engine::console::error(describe() + ": the jumping object is gone");
    }
    JumpProgress += arcStep(JumpProgress, time);
    const float p = JumpProgress;
    Transform& t = target->transform();
    const Vector3 before = t.position();
    Vector3 at = engine::lerp(start, destination, engine::clamp01(p));
    const float h = std::max(maxOffset * std::sin(p * engine::kPi), 0.0f);
    // A vertical jump to a lower point dips under the straight line instead of rising: from y = 3
    // to y = 1 with maxOffset 2, halfway is 2 - 2 = 0.
    if (type == 0)
      at.y += start.y > destination.y ? -h : h;
    else
      at.x += start.x > destination.x ? h : -h;
    t.setPosition(at);
    faceMotion(t, before);
    co_await engine::physicsStep();
  }
  // Cleared before e fires, so listeners see the jump as over.
  isStartJump = false;
  if (target) target->transform().setPosition(destination);
  e.invoke();
  if (!isDontDestroy && target) engine::destroy(target.get());
}

void SkillsGun::Throw(SceneObject* target, Vector3 destination, float maxOffset, float time,
                      engine::EventList<> e) {
  if (throwStarted) {
    stopSequence(activeThrow);
    ThrowProgress = 0;
  }
  if (!target) {
    engine::console::error(describe() + ": Throw has no target");
    isStartThrow = false;
    return;
  }
  throwStarted = true;
  isStartThrow = true;
  activeThrow = startSequence(
      throwSequence(Ref<SceneObject>(target), destination, maxOffset, time, std::move(e)));
}

engine::Sequence SkillsGun::throwSequence(Ref<SceneObject> target, Vector3 destination,
                                          float maxOffset, float time, engine::EventList<> e) {
  const Vector3 start = target->transform().position();
  // The swell multiplies this saved scale on each step, so factors do not build up.
  const Vector3 scale = target->transform().localScale;
  while (flightTime(time) && ThrowProgress <= 1) {
    if (!target) {
      isStartThrow = false;
      co_return engine::console::error(describe() + ": the thrown object is gone");
    }
    float& p = ThrowProgress;
    // For time 1 the step grows from 0.02 to 0.025 at p = 0.5, drops back to about 0.02 just
    // after, then grows to about 0.034 near the end.
    p += (p <= 0.5f ? p * p + 1.0f : std::sqrt(p - 0.5f) + 1.0f) * 0.02f / time;
    Transform& t = target->transform();
    t.setPosition(engine::lerp(start, destination, engine::clamp01(p)));
    // With maxOffset 1 the factor is 1.5 at p = 0.25, 2 at 0.5 and 1.5 again at 0.75.
    const float f = p < 0.5f ? 1 + 2 * maxOffset * p : 1 + maxOffset - 2 * maxOffset * (p - 0.5f);
    t.localScale = scale * f;
    co_await engine::physicsStep();
  }
  isStartThrow = false;
  if (!target) co_return;
  target->transform().localScale = scale;
  target->transform().setPosition(destination);
  e.invoke();
  engine::destroy(target.get());
}

}  // namespace game

/*
 * Turns each tween call into a TweenJob and hands it to the current engine's TweenRunner, which
 * does the timing and the writing. A start call only fills in kind, target and settings; the
 * runner gives the job its id and owner and reads the start value later, so starting a tween
 * writes nothing to the object. Value tweens of all three types are reduced to one function of the
 * eased fraction. The control calls pass through to the same runner.
 */
#include "engine/tween/Tween.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

namespace {

TweenRunner& runner() {
  return Engine::current().service<TweenRunner>();
}

TweenHandle start(SceneObject& o, TweenKind kind, const Vector3& to, const TweenSettings& s) {
  TweenJob job;
  job.kind = kind;
  job.to = to;
  job.settings = s;
  return runner().add(o, std::move(job));
}

TweenHandle startValue(SceneObject& o, std::function<void(float)> apply, const TweenSettings& s) {
  TweenJob job;
  job.kind = TweenKind::Value;
  job.apply = std::move(apply);
  job.settings = s;
  return runner().add(o, std::move(job));
}

}  // namespace

// Uses lookups that may give null, so a handle polled with no current engine or no runner reads as
// done. Id 0 does too, because the runner numbers its tweens from 1.
bool TweenHandle::isDone() const {
  Engine* e = Engine::currentOrNull();
  TweenRunner* r = e ? e->findService<TweenRunner>() : nullptr;
  return !r || !r->running(id);
}

namespace tween {

TweenHandle moveTo(SceneObject& o, const Vector3& to, const TweenSettings& s) {
  return start(o, TweenKind::Move, to, s);
}

TweenHandle moveAxisTo(SceneObject& o, Axis axis, float to, const TweenSettings& s) {
  TweenJob job;
  job.kind = TweenKind::Move;
  // Axis::Y is 1, which gives mask 2 and sets only to[1]. The other components stay 0 but are
  // never used, because the runner checks the mask.
  job.axisMask = 1 << static_cast<int>(axis);
  job.to[static_cast<int>(axis)] = to;
  job.settings = s;
  return runner().add(o, std::move(job));
}

TweenHandle moveAlongPath(SceneObject& o, std::vector<Vector3> points, const TweenSettings& s) {
  if (points.empty()) console::warning("tween on " + o.name() + ": a path with no points");
  TweenJob job;
  job.kind = TweenKind::Path;
  // The current position is not added here: the runner puts it in front when the tween starts,
  // since the object may move during the delay.
  job.points = std::move(points);
  job.settings = s;
  return runner().add(o, std::move(job));
}

// The pointer leads into the TweenPath component's own nodes, so it must not be kept beyond that
// component's life.
const std::vector<Vector3>* findPath(std::string_view name) {
  return runner().findPath(name);
}

TweenHandle rotateTo(SceneObject& o, const Vector3& euler, const TweenSettings& s) {
  return start(o, TweenKind::Rotate, euler, s);
}

TweenHandle rotateBy(SceneObject& o, const Vector3& degrees, const TweenSettings& s) {
  TweenJob job;
  job.kind = TweenKind::Rotate;
  job.to = degrees;
  // Without this flag the amount would be taken as a target and cut to the short way: from 0, 720
  // would give no turn instead of two.
  job.by = true;
  job.settings = s;
  return runner().add(o, std::move(job));
}

TweenHandle scaleTo(SceneObject& o, const Vector3& to, const TweenSettings& s) {
  return start(o, TweenKind::Scale, to, s);
}

TweenHandle shakePosition(SceneObject& o, const Vector3& amount, const TweenSettings& s) {
  return start(o, TweenKind::ShakePosition, amount, s);
}

TweenHandle shakeRotation(SceneObject& o, const Vector3& degrees, const TweenSettings& s) {
  return start(o, TweenKind::ShakeRotation, degrees, s);
}

TweenHandle shakeScale(SceneObject& o, const Vector3& amount, const TweenSettings& s) {
  return start(o, TweenKind::ShakeScale, amount, s);
}

TweenHandle value(SceneObject& o, float from, float to, std::function<void(float)> set,
                  const TweenSettings& s) {
  // An empty `set` must not be wrapped: the lambda would count as callable and throw when called.
  // A null apply leaves a tween that only keeps time and fires its callbacks.
  if (!set) return startValue(o, nullptr, s);
  return startValue(
      o, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); }, s);
}

TweenHandle value(SceneObject& o, const Vector3& from, const Vector3& to,
                  std::function<void(const Vector3&)> set, const TweenSettings& s) {
  if (!set) return startValue(o, nullptr, s);
  return startValue(
      o, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); }, s);
}

TweenHandle value(SceneObject& o, const Color& from, const Color& to,
                  std::function<void(const Color&)> set, const TweenSettings& s) {
  if (!set) return startValue(o, nullptr, s);
  return startValue(
      o, [from, to, set = std::move(set)](float e) { set(from + (to - from) * e); }, s);
}

TweenHandle valueToMethod(Component& c, std::string method, float from, float to,
                          const TweenSettings& s) {
  // A wrong name is reported once here, and the empty handle reads as done at once; onComplete
  // does not fire.
  if (!c.methods().find(method)) {
    console::error(c.describe() + ": no operation named '" + method + "' for a value tween");
    return {};
  }
  TweenJob job;
  job.kind = TweenKind::Value;
  job.settings = s;
  job.guard = Ref<Object>(&c);
  // Tells the runner that a null guard means the component has gone, not that none was set.
  job.guarded = true;
  job.apply = [ref = Ref<Component>(c), method = std::move(method), from, to](float e) {
    if (Component* target = ref.get()) target->callMethod(method, from + (to - from) * e);
  };
  return runner().add(c.gameObject(), std::move(job));
}

std::function<void()> callMethod(Component& c, std::string method) {
  return [ref = Ref<Component>(c), method = std::move(method)] {
    if (Component* target = ref.get()) target->callMethod(method);
  };
}

void stop(SceneObject& o, bool withChildren) {
  runner().stop(o, withChildren, false);
}

void stopValues(SceneObject& o, bool withChildren) {
  runner().stop(o, withChildren, false, true);
}

// Also finishes tweens that loop forever or still wait for their delay; the latter get their
// onStart first.
void complete(SceneObject& o, bool withChildren) {
  runner().stop(o, withChildren, true);
}

bool stop(TweenHandle h) {
  return runner().stop(h.id);
}

bool isTweening(const SceneObject& o) {
  return runner().isTweening(o);
}

}  // namespace tween
}  // namespace engine

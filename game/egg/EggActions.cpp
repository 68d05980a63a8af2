/*
 * Small helpers through which egg code switches objects, plays sounds and starts tweens. Each
 * tests its reference first and does nothing if it is unset. Sound, vibration and delayed
 * switching go through the hub, so without one those requests are dropped, while direct switching
 * and tweens still work.
 */
#include "game/egg/EggActions.h"

#include "game/shell/UIController.h"

namespace game::egg {

namespace {
// Looked up on every call and not stored, so callers must test for null each time.
UIController* hub() { return UIController::instance->get(); }
}  // namespace

void show(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}

void show(const engine::Ref<engine::Transform>& t, bool on) {
  if (t) t->gameObject().setActive(on);
}

bool shown(const engine::Ref<engine::SceneObject>& o) {
  return o && o->activeInHierarchy();
}

// Without a hub the object keeps its present state; the change is not made at once instead.
void showLater(const engine::Ref<engine::SceneObject>& o, float delay, bool on) {
  if (UIController* ui = hub(); ui && o) ui->delaySetActive(o.get(), delay, on);
}

// An active object under an inactive parent counts as hidden too. The request is then dropped, not
// kept for later.
void play(const engine::Ref<engine::Animator>& a, std::string_view state) {
  if (a && a->gameObject().activeInHierarchy()) a->play(state);
}

void sound(StaticVar::keySound key) {
  if (UIController* ui = hub()) ui->onSound(key, false);
}

void soundWhileOff(StaticVar::keySound key) {
  if (UIController* ui = hub()) ui->onSoundWhileOff(key);
}

void soundOff(StaticVar::keySound key) {
  if (UIController* ui = hub()) ui->offSound(key);
}

void vibrate(int milliseconds) {
  if (UIController* ui = hub()) ui->onVibrate(milliseconds);
}

engine::TweenSettings settings(float time, engine::EaseCurve ease, float delay,
                               engine::Space space) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = ease;
  s.delay = delay;
  s.space = space;
  return s;
}

void turnBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 degrees, float time,
            engine::EaseCurve ease, float delay, engine::Space space) {
  if (o) engine::tween::rotateBy(*o, degrees, settings(time, ease, delay, space));
}

// The target is fixed at the call: from height 1, an offset of 2 aims at 3. A second call made
// halfway, at height 2, aims at 4, not 5.
void moveBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 offset, float time,
            engine::EaseCurve ease) {
  if (o) engine::tween::moveTo(*o, o->transform().position() + offset, settings(time, ease));
}

// The scale is an absolute value for all three axes, not a factor on the present one.
void scaleTo(const engine::Ref<engine::SceneObject>& o, float scale, float time,
             engine::EaseCurve ease) {
  if (o) engine::tween::scaleTo(*o, engine::Vector3(scale), settings(time, ease));
}

void turnEulerBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 degrees, float time,
                 engine::EaseCurve ease) {
  if (o)
    engine::tween::rotateTo(*o, o->transform().localEulerAngles() + degrees, settings(time, ease));
}

}  // namespace game::egg

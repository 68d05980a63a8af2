/*
 * A play copies the timing fields into engine settings, adds guarded callbacks and hands the run
 * to the tween engine under the component's object. Most members write their first value at once
 * and then let the engine's steps write the rest. The shake and path members first wait on a
 * method scheduled by name. Since runs belong to the object, callbacks hold a Ref to the component
 * and do nothing once it is gone.
 */
#include "game/components/TweenComponent.h"

#include "engine/core/Console.h"
#include "engine/core/DelayedEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;
using engine::Vector3;

void TweenComponent::declareMethods(engine::MethodTable& t) {
  t.add("tweenPlay", &TweenComponent::tweenPlay);
  t.add("LoadLevel", &TweenComponent::LoadLevel);
  t.add("LoadLevelAdditive", &TweenComponent::LoadLevelAdditive);
}

// Targets are cached before the play because the members' writes go through them.
void TweenComponent::awake() {
  cache();
  if (autoPlay) tweenPlay();
}

void TweenComponent::onEnable() {
  tweenPlay();
}

void TweenComponent::onDisable() {
  engine::tween::stop(gameObject());
}

// The list is looked up through the member pointer when the callback fires, so listeners added
// after the play was asked are still called.
std::function<void()> TweenComponent::fire(engine::EventList<> TweenComponent::*list) {
  return [self = Ref<TweenComponent>(this), list] {
    if (self) (self.get()->*list).invoke();
  };
}

// The fields are read here, once per play; editing tweenTime or easeType afterwards changes the
// next run, not this one.
engine::TweenSettings TweenComponent::settings(std::function<void()> before,
                                               std::function<void()> after) {
  engine::TweenSettings s;
  s.time = tweenTime;
  s.delay = waitTime;
  s.ease = easeType;
  s.loop = loopType;
  s.useRealTime = ignoreTimescale;
  // The order matters to listeners: `before` has already put the property in place when onStart
  // fires, and `after` runs once they have all been called.
  s.onStart = [before = std::move(before), started = fire(&TweenComponent::onStart),
               after = std::move(after)] {
    if (before) before();
    started();
    if (after) after();
  };
  s.onComplete = fire(&TweenComponent::onComplete);
  return s;
}

// Returns false after logging, so the actions below can guard their call in one line; the log
// names this component and the action.
bool TweenComponent::has(const void* target, const char* action) const {
  if (target) return true;
  engine::console::error(describe() + ": " + action + " needs its argument");
  return false;
}

void TweenComponent::LoadLevel(std::string sceneName) {
  engine::Engine::current().scenes().loadScene(sceneName);
}

void TweenComponent::LoadLevelAdditive(std::string sceneName) {
  engine::Engine::current().scenes().loadSceneAdditive(sceneName);
}

void TweenComponent::EnableObject(engine::SceneObject* target) {
  if (has(target, "EnableObject")) target->setActive(true);
}

void TweenComponent::DisableObject(engine::SceneObject* target) {
  if (has(target, "DisableObject")) target->setActive(false);
}

void TweenComponent::DestroySceneObject(engine::SceneObject* target) {
  if (has(target, "DestroySceneObject")) engine::destroy(target);
}

void TweenComponent::EnableComponent(engine::Component* target) {
  if (has(target, "EnableComponent")) target->setEnabled(true);
}

void TweenComponent::DisableComponent(engine::Component* target) {
  if (has(target, "DisableComponent")) target->setEnabled(false);
}

void TweenComponent::DestroyObject(engine::Object* target) {
  if (has(target, "DestroyObject")) engine::destroy(target);
}

// The call is virtual, so the target plays in its own way, with its own timing and events.
void TweenComponent::PlayTween(TweenComponent* target) {
  if (has(target, "PlayTween")) target->tweenPlay();
}

void TweenVectorMember::tweenPlay() {
  // Must come before any write: the rectangle members write through rectTransform without a check
  // of their own.
  if (!canPlay()) return;
  if (writesBeforeRun()) write(valueFrom);
  // With valueFrom 2 and valueTo 5 this is 3, so a step at t 0.5 writes 3.5 and an overshoot to t
  // 1.2 writes 5.6. It is fixed for the play, while valueFrom is read afresh at each step.
  _transition = valueTo - valueFrom;
  // The run may outlive this component (it belongs to the object): the callbacks check.
  Ref<TweenVectorMember> self(this);
  auto step = [self](float t) {
    if (self) self->write(self->valueFrom + self->_transition * t);
  };
  // Written once more when the run starts, undoing changes made during the delay.
  auto reset = [self, step] {
    if (self && self->resetsAtStart()) step(0.0f);
  };
  // The engine drives a plain 0 to 1 factor and the step maps it onto the vector. The reset goes
  // in as `before`, ahead of the onStart listeners.
  engine::tween::value(gameObject(), 0.0f, 1.0f, step, settings(reset));
}

void TweenRotationTo::write(const Vector3& v) {
  transform().setEulerAngles(v);
}

void TweenRotationToNoneReset::write(const Vector3& v) {
  transform().setEulerAngles(v);
}

void TweenLocalRotationToNoneReset::write(const Vector3& v) {
  transform().setLocalEulerAngles(v);
}

// The cast gives null on an object with a plain transform; canPlay then turns the play down.
void TweenRectPositionTo::cache() {
  rectTransform =
      engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&transform()));
}

bool TweenRectPositionTo::canPlay() const {
  if (rectTransform) return true;
  engine::console::error(describe() + ": needs a RectTransform on its object; nothing moves");
  return false;
}

// Replaces the base hook, so it repeats the caching and autoPlay steps; the rectangle is placed
// even when autoPlay is off.
void TweenRectPositionToNoneReset::awake() {
  cache();
  if (rectTransform) rectTransform->localPosition = valueFrom;
  if (autoPlay) tweenPlay();
}

void TweenRectPositionToNoneReset::onEnable() {
  if (rectTransform) rectTransform->localPosition = valueFrom;
  tweenPlay();
}

void TweenAlphaTo::cache() {
  // The field's own type picks the component to look for; a kind the object lacks leaves its field
  // empty, and setAlpha passes over it.
  auto find = [this]<class T>(engine::Ref<T>& field) { field = engine::Ref<T>(getComponent<T>()); };
  find(_spriteRenderer);
  find(_uiImage);
  find(_uiRawImage);
  find(_uiText);
  find(_uiShadow);
  find(_uiOutline);
  find(_uiCanvasGroup);
  engine::MeshRenderer* mesh = getComponent<engine::MeshRenderer>();
  _MaterialMesh = mesh ? mesh->material() : engine::Ref<engine::Material>();
}

void TweenAlphaTo::setAlpha(float alpha) {
  if (_spriteRenderer) _spriteRenderer->color.a = alpha;
  if (_uiImage) _uiImage->color.a = alpha;
  if (_uiRawImage) _uiRawImage->color.a = alpha;
  if (_uiText) _uiText->color.a = alpha;
  if (_uiShadow) _uiShadow->effectColor.a = alpha;
  if (_uiOutline) _uiOutline->effectColor.a = alpha;
  if (_uiCanvasGroup) _uiCanvasGroup->alpha = alpha;
  if (_MaterialMesh) _MaterialMesh->setColor(_MaterialMesh->color().withAlpha(alpha));
}

// The starting alpha shows during waitTime. No reset is passed to the settings, so an alpha
// changed by other code in that wait stays until the run's first step.
void TweenAlphaTo::tweenPlay() {
  setAlpha(valueFrom);
  Ref<TweenAlphaTo> self(this);
  engine::TweenSettings s = settings();
  setAlpha(valueFrom);
  engine::tween::value(
      gameObject(), valueFrom, valueTo,
      [self](float a) {
        if (self) self->setAlpha(a);
      },
      s);
}

void TweenFillAmountTo::cache() {
  _uiImage = engine::Ref<engine::Image>(getComponent<engine::Image>());
}

void TweenFillAmountTo::setFill(float amount) {
  if (_uiImage) _uiImage->setFillAmount(amount);
}

// The fill is set at once, so the wait shows valueFrom, and set again when the run starts, before
// onStart is heard.
void TweenFillAmountTo::tweenPlay() {
  setFill(valueFrom);
  Ref<TweenFillAmountTo> self(this);
  auto reset = [self] {
    if (self) self->setFill(self->valueFrom);
  };
  engine::tween::value(
      gameObject(), valueFrom, valueTo,
      [self](float a) {
        if (self) self->setFill(a);
      },
      settings(reset));
}

void TweenValueTo::tweenPlay() {
  Ref<TweenValueTo> self(this);
  // Passed as `after`, so listeners get onStart first and then valueFrom as the first number;
  // nothing is reported when the play is asked.
  auto first = [self] {
    if (self) self->onUpdate.invoke(self->valueFrom);
  };
  engine::tween::value(
      gameObject(), valueFrom, valueTo,
      [self](float v) {
        if (self) self->onUpdate.invoke(v);
      },
      settings({}, first));
}

void TweenShake::declareMethods(engine::MethodTable& t) {
  t.add("delay", &TweenShake::delay);
}

void TweenShake::tweenPlay() {
  // The name must match the one registered in declareMethods.
  invoke("delay", 0.2f);
}

void TweenShake::delay() {
  // Settings, type and amount are read when the wait ends, so edits made within those 0.2 s still
  // count.
  engine::TweenSettings s = settings();
  switch (type) {
    case 0:
      engine::tween::shakePosition(gameObject(), amount, s);
      break;
    case 1:
      engine::tween::shakeRotation(gameObject(), amount, s);
      break;
    case 2:
      engine::tween::shakeScale(gameObject(), amount, s);
      break;
    // No run is started here, so neither onStart nor onComplete fires for this play.
    default:
      engine::console::warning(describe() + ": shake type " + std::to_string(type) +
                               " is not 0, 1 or 2; nothing shakes");
  }
}

void TweenPositionPath::declareMethods(engine::MethodTable& t) {
  t.add("delay", &TweenPositionPath::delay);
}

void TweenPositionPath::tweenPlay() {
  invoke("delay", 0.2f);
}

void TweenPositionPath::delay() {
  // The lookup happens after the wait, so a path registered in the meantime is found; an unknown
  // name yields an empty list of points.
  const std::vector<Vector3>* points = engine::tween::findPath(path);
  engine::tween::moveAlongPath(gameObject(), points ? *points : std::vector<Vector3>{}, settings());
}

void OnEnabledObject::declareMethods(engine::MethodTable& t) {
  t.add("finish", &OnEnabledObject::finish);
}

void OnEnabledObject::onEnable() {
  // With nothing bound to onStart the hub is not needed, so its absence goes unreported.
  if (!onStart) return;
  UIController* hub = UIController::instance->get();
  if (!hub) {
    engine::console::error(describe() + ": no UIController to time the start event");
    return;
  }
  hub->delayInvoke(onStart, 0.05f);
}

void OnEnabledObject::finish(float time) {
  // Independent of onEnable: completion fires through this call, not when the start event has been
  // sent.
  engine::invokeAfter(*this, &OnEnabledObject::onComplete, time);
}

void TweenEventSample::declareMethods(engine::MethodTable& t) {
  t.add("OnStartEvent", &TweenEventSample::OnStartEvent);
  t.add("OnCompleteEvent", &TweenEventSample::OnCompleteEvent);
}

void TweenEventSample::OnStartEvent() {
  engine::console::info("Tween Started!");
}

void TweenEventSample::OnCompleteEvent() {
  engine::console::info("Tween Completed!");
}

}  // namespace game

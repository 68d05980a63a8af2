// Popup scales, shakes, scroll and tween setters and the count-up label of the UI hub.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Writes the start scale with z 0, then tweens to one; OutBack swings slightly past the full size
// before settling. Because the start is set on each call, a replay begins from the same size
// whatever an earlier tween left behind.
void UIController::popupScale(SceneObject* object, engine::Vector2 scale, float time) {
  if (!object) return;
  object->transform().localScale = {scale.x, scale.y, 0};
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutBack;
  engine::tween::scaleTo(*object, engine::vec3::one, s);
}

// Shrinks from whatever scale the object has now, so it can take over from a popupScale still
// under way. It only scales: the object stays active afterwards.
void UIController::popupScaleOff(SceneObject* object, engine::Vector2 scale, float time) {
  if (!object) return;
  engine::TweenSettings s;
  s.time = time;
  s.ease = easeTypeOff;
  engine::tween::scaleTo(*object, {scale.x, scale.y, 1}, s);
}

void UIController::ShakePosition(SceneObject* object, engine::Vector2 amount, float time,
                                 float delay) {
  if (!object) return;
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = engine::Ease::InOutBounce;
  engine::tween::shakePosition(*object, {amount.x, amount.y, 0}, s);
}

// Without a main camera the shake is skipped silently.
void UIController::shakeCamera(engine::Vector2 amount, float time, float delay) {
  if (engine::Camera* camera = engine::Camera::main())
    ShakePosition(&camera->gameObject(), amount, time, delay);
}

void UIController::activeWhiteFade() {
  if (whiteFade) whiteFade->setActive(true);
}

void UIController::fly(SceneObject* object) {
  if (!object) return;
  engine::TweenSettings s;
  // The duration differs per call, so objects sent off together arrive at different moments. The
  // target is measured from the hub's own position, 300 units to its right, not from the object's.
  s.time = engine::Engine::current().random().range(0.5f, 1.0f);
  s.ease = engine::Ease::OutBack;
  engine::tween::moveTo(*object, transform().position() + Vector3{300, 0, 0}, s);
}

void UIController::setScroll0f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0);
}
void UIController::setScroll1f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(1);
}
void UIController::setScroll0_5f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.5f);
}
void UIController::setScroll0_25f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.25f);
}
void UIController::setScroll0_75f(engine::Scrollbar* bar) {
  if (bar) bar->setValue(0.75f);
}

// Only the alpha changes; the label keeps its hue and stays active, so raising the alpha brings it
// back.
void UIController::setColorText(engine::Text* label) {
  if (label) label->color.a = 0;
}

// The receiving method is given by name as a string, so the compiler cannot notice when that
// method is renamed.
void UIController::valueTweenTo(engine::Ease ease, float from, float to, float time, float delay,
                                std::string methodName) {
  engine::TweenSettings s;
  s.time = time;
  s.delay = delay;
  s.ease = ease;
  engine::tween::valueToMethod(*this, std::move(methodName), from, to, s);
}

// Counts the label up in equal steps, with stepEvent after each shown step and endEvent once at
// the end. The label is tested before each write, so losing it during a wait stops the display but
// not the events. A count of zero or less shows finish straight away, without step events.
engine::Sequence UIController::delayCountNumber(float stepDelay, engine::Text* label,
                                                std::int32_t start, std::int32_t finish,
                                                std::int32_t count, engine::EventList<> endEvent,
                                                engine::EventList<> stepEvent) {
  Ref<engine::Text> shown(label);
  auto show = [&shown](std::int64_t value) {
    if (shown) shown->text = std::to_string(value);
  };
  if (count > 0) {
    show(start);
    // 64 bits: the distance between two 32-bit ends does not fit in 32.
    const std::int64_t step = (std::int64_t{finish} - start) / count;
    // From 0 to 10 in 3 steps, step is 3 and the label shows 0, 3, 6; the division's remainder is
    // made up by the final show(finish).
    for (std::int32_t k = 0; k < count; ++k) {
      show(start + k * step);
      stepEvent.invoke();
      co_await engine::seconds(stepDelay);
    }
  }
  show(finish);
  endEvent.invoke();
}

}  // namespace game

/*
 * Turns pointer events into `process` and ends the gesture when it reaches `valueTarget`. The
 * three drag callbacks share `lastTouchPos`: a drag event first lets doEvent count the distance
 * from the previous position and only then stores its own. setupStart has to run before the first
 * drag, because addAlong divides by the `directionDrag` and `pixelPerUnit` prepared there. The
 * hint hand loops beside this in its own sequence until doEvent stops it.
 */
#include "game/egg/tools/DragActionPoint.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rounding.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/egg/EggActions.h"

namespace game {

namespace {
constexpr float kDeadZonePx = 1.0f;
constexpr float kHintOffProgress = 0.1f;
constexpr float kHintTravel = 1.5f;  // times the path
constexpr float kHintMoveSeconds = 1.5f;
constexpr float kHintPauseSeconds = 0.5f;

// The markers are only switched off, because setupStart and the hint loop go on reading their
// positions.
void hideMarker(const engine::Ref<engine::Transform>& marker) {
  if (!marker) return;
  marker->gameObject().setActive(false);
  if (auto* image = marker->gameObject().getComponentInChildren<engine::Image>(true))
    image->setEnabled(false);
}
}  // namespace

void DragActionPoint::start() {
  if (eventTrigger) {
    // The callbacks hold a Ref and test it on each call, so an event that arrives after this
    // component is gone does nothing.
    engine::Ref<DragActionPoint> self(this);
    eventTrigger->add(engine::EventTriggerType::Drag, [self](engine::PointerEventData& e) {
      if (self) self->OnDragDelegate(e);
    });
    eventTrigger->add(engine::EventTriggerType::EndDrag, [self](engine::PointerEventData& e) {
      if (self) self->OnEndDragDelegate(e);
    });
    eventTrigger->add(engine::EventTriggerType::BeginDrag, [self](engine::PointerEventData& e) {
      if (self) self->OnBeginDragDelegate(e);
    });
  }
  setupStart();
}

void DragActionPoint::onEnable() {
  setupStart();
}

void DragActionPoint::onDisable() {
  stopAllSequences();
  engine::tween::stop(gameObject());
  if (hintHandTransform) engine::tween::stop(hintHandTransform->gameObject());
}

void DragActionPoint::setupStart() {
  hideMarker(startPointTransform);
  hideMarker(endPointTransform);
  if (auto* canvas = gameObject().getComponentInParent<engine::Canvas>()) {
    // A scale that gives no finite whole number of pixels keeps the value.
    const double perUnit = 1.0 / static_cast<double>(canvas->transform().localScale.x);
    // A canvas scale of 0.01 gives 1 / 0.01 = 100 pixels per unit. A scale of 0 gives infinity, so
    // `whole` is 0 and the earlier value stays.
    const std::int32_t whole = std::isfinite(perUnit) ? engine::roundToInt(perUnit) : 0;
    if (whole > 0) pixelPerUnit = static_cast<float>(whole);
  }
  isDoneDrag = false;
  process = 0;
  if (startPointTransform && endPointTransform) {
    const engine::Vector3 d = endPointTransform->position() - startPointTransform->position();
    directionDrag = {d.x, d.y};
  }
  if (hintHandTransform && startPointTransform)
    hintHandTransform->setPosition(startPointTransform->position());
  // Both start and onEnable come here, so a running loop is stopped first; otherwise two loops
  // would move the same hand.
  stopSequence(moveHintHandSequence);
  moveHintHandSequence = startSequence(moveHintHand());
}

engine::Sequence DragActionPoint::moveHintHand() {
  for (;;) {
    co_await engine::physicsStep();
    if (!hintHandTransform || !startPointTransform) co_return;
    const engine::Vector3 from = startPointTransform->position();
    // The hand is placed before it is shown, so it does not flash up where the last pass ended.
    hintHandTransform->setPosition(from);
    hintHandTransform->gameObject().setActive(true);
    co_await engine::physicsStep();
    if (!hintHandTransform || !startPointTransform) co_return;
    // Markers 2 units apart send the hand 3 units, past the end marker.
    const engine::Vector3 to =
        from + engine::Vector3(directionDrag.x, directionDrag.y, 0.0f) * kHintTravel;
    engine::tween::moveTo(hintHandTransform->gameObject(), to,
                          egg::settings(kHintMoveSeconds, engine::Ease::OutSine));
    co_await engine::seconds(kHintMoveSeconds);
    if (!hintHandTransform) co_return;
    engine::tween::stop(hintHandTransform->gameObject());
    hintHandTransform->gameObject().setActive(false);
    co_await engine::seconds(kHintPauseSeconds);
  }
}

void DragActionPoint::OnBeginDragDelegate(const engine::PointerEventData& e) {
  if (process < valueTarget) lastTouchPos = e.position;
}

void DragActionPoint::OnDragDelegate(const engine::PointerEventData& e) {
  if (!isDoneDrag) doEvent(e.position);
  lastTouchPos = e.position;
}

void DragActionPoint::OnEndDragDelegate(const engine::PointerEventData& e) {
  if (!isDoneDrag) doEvent(e.position);
}

void DragActionPoint::addAlong(float delta, float direction) {
  // With markers 2 units apart on this axis and 100 pixels per unit the divisor is 200, so a 50
  // pixel move at sensitivity 1 adds 0.25. On a downward path both delta and divisor are negative,
  // so moving down still adds.
  const float divisor = direction * pixelPerUnit;
  if (divisor == 0.0f || !std::isfinite(divisor)) return;
  const float value = process + delta * sensitivity / divisor;
  // One-sided: a forward move never leaves progress below 0, a backward one never above 1.
  process = delta * direction > 0 ? std::max(value, 0.0f) : std::min(value, 1.0f);
}

void DragActionPoint::doEvent(engine::Vector2 currentPos) {
  if (process < valueTarget) {
    const engine::Vector2 delta = currentPos - lastTouchPos;
    if (glm::length(delta) > kDeadZonePx) {
      // Progress here comes from earlier moves, as this one is not added yet. The loop must stop
      // when the hand is hidden, or its next pass would show the hand again.
      if (hintHandTransform && hintHandTransform->gameObject().activeSelf() &&
          process > kHintOffProgress) {
        hintHandTransform->gameObject().setActive(false);
        if (!moveHintHandSequence.ended()) {
          stopSequence(moveHintHandSequence);
          engine::tween::stop(gameObject());
          engine::tween::stop(hintHandTransform->gameObject());
        }
        moveHintHandSequence = {};
      }
      if (isCheck_Y) addAlong(delta.y, directionDrag.y);
      if (isCheck_X) addAlong(delta.x, directionDrag.x);
      actionEvent.invoke();
    }
  }
  if (process >= valueTarget) {
    // Set before the listeners run: later drag events then skip doEvent until setupStart clears
    // the flag.
    isDoneDrag = true;
    doneActionEvent.invoke();
    gameObject().setActive(false);
  }
}

}  // namespace game

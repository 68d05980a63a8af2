/*
 * Turns pointer events into a timed hold and then an opening, with isActiveHold as the gate for
 * both handlers. A press starts hold, whose callback starts doneAction once the hold is complete;
 * a pointer exit goes to releaseHold. The shared egg helpers work on this component's public
 * fields.
 */
#include "game/egg/tools/EggHoldOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr int kHoldVibrateMs = 30;
constexpr float kOpenEffectSeconds = 0.3f;
constexpr float kOpenTail = 0.2f;  // of timeAnimOpen, after the open effect
}  // namespace

void EggHoldOpen::awake() {
  egg::restScale(*this);
}

void EggHoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggHoldOpen::setupStart() {
  egg::armGrowing(*this, kGrowSeconds);
}

void EggHoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  // A new press replaces the hold already running, so two timers cannot both reach the opening.
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggHoldOpen::hold() {
  engine::Ref<EggHoldOpen> self(this);
  // The callback tests self because the tool may be gone by the time the hold completes.
  return egg::holdThenOpen(egg::holdParts(*this), kHoldVibrateMs, 0, [self] {
    if (self) self->startSequence(self->doneAction());
  });
}

void EggHoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) egg::releaseHold(*this, 0);
}

engine::Sequence EggHoldOpen::doneAction() {
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::crossFade(animatorEgg, "Open", 0);
  egg::beginOpen(*this);
  co_await engine::seconds(timeDelayActiveEffectOpen);
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenEffectSeconds);
  egg::show(effectHold, false);
  // With the default timeAnimOpen of 0.5 this waits 0.3 s, so the event comes 0.6 s after the
  // effect appears.
  co_await engine::seconds(timeAnimOpen - kOpenTail);
  doneActionEvent.invoke();
  co_await engine::physicsStep();
}

}  // namespace game

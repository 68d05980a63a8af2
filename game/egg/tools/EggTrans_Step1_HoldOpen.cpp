/*
 * Runs a press-and-hold whose opening ends in a shell drop. setupStart arms the tool; a press
 * starts hold, and its callback starts doneAction, while a pointer exit goes to releaseHold.
 * doneAction plays the opening and then hands the theme to dropShellThenDone, with a callback that
 * raises doneActionEvent.
 */
#include "game/egg/tools/EggTrans_Step1_HoldOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Trans.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr int kHoldVibrateMs = 30;
constexpr float kOpenHalfSeconds = 0.25f;
const egg::ShellDrop kShellDrop{
    .by = {0.0f, -15.0f, 5.0f}, .seconds = 1.0f, .doneAfter = 0.6f, .offAfter = 0.4f};
}  // namespace

void EggTrans_Step1_HoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggTrans_Step1_HoldOpen::setupStart() {
  isActiveHold = true;
  egg::enable(animatorEgg, true);
  egg::showArmed(*this);
}

void EggTrans_Step1_HoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  // Stops the earlier hold first, so repeated presses leave one timer running.
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggTrans_Step1_HoldOpen::hold() {
  engine::Ref<EggTrans_Step1_HoldOpen> self(this);
  return egg::holdThenOpen(egg::holdParts(*this), kHoldVibrateMs, 0, [self] {
    if (self) self->startSequence(self->doneAction());
  });
}

void EggTrans_Step1_HoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) egg::releaseHold(*this, 0);
}

engine::Sequence EggTrans_Step1_HoldOpen::doneAction() {
  // If opening is refused, the sequence ends after one physics step and doneActionEvent is not
  // raised.
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::crossFade(animatorEgg, "Open", 0);
  egg::beginOpen(*this);
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenHalfSeconds);
  // The hold effect goes halfway through the 0.5 s opening, and the drop starts after the second
  // half.
  egg::show(effectHold, false);
  co_await engine::seconds(kOpenHalfSeconds);
  engine::Ref<EggTrans_Step1_HoldOpen> self(this);
  co_await egg::dropShellThenDone(eggScript_Trans, kShellDrop, [self] {
    if (self) self->doneActionEvent.invoke();
  });
}

}  // namespace game

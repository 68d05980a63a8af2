/*
 * Opens the first Halloween layer by a hold in which a wand is animated along with the egg.
 * setupStart arms the hold and shows the wand, a press starts `holdSequence`, and an exit puts egg
 * and wand back. A completed hold starts doneAction, which hides the wand and drops the shell
 * before `doneActionEvent` is raised.
 */
#include "game/egg/tools/EggHalloween_Step1_HoldOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Halloween.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr int kHoldVibrateMs = 30;
constexpr float kFadeWand = 0.1f;
constexpr float kHintsOffPart = 0.3f;  // of timeHold
constexpr float kOpenEffectSeconds = 0.3f;
constexpr float kWandOffSeconds = 0.5f;
const egg::ShellDrop kShellDrop{
    .by = {0.0f, -15.0f, 10.0f}, .seconds = 1.0f, .doneAfter = 0.1f, .offAfter = 1.0f};
}  // namespace

void EggHalloween_Step1_HoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggHalloween_Step1_HoldOpen::setupStart() {
  isActiveHold = true;
  egg::showArmed(*this);
  egg::show(wandStickObject, true);
}

void EggHalloween_Step1_HoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggHalloween_Step1_HoldOpen::hold() {
  egg::vibrate(kHoldVibrateMs);
  co_await engine::physicsStep();
  egg::show(wandStickEffectHold, true);
  egg::soundWhileOff(eggSoundHold);
  egg::show(effectHold, true);
  egg::crossFade(animatorEgg, "Hold", 0);
  egg::crossFade(wandStick, "Hold", kFadeWand);
  co_await engine::seconds(timeHold * kHintsOffPart);
  egg::show(textHint, false);
  egg::show(handHintHold, false);
  // The two waits add up to `timeHold`: for 2 seconds, the hints go after 0.6 and the opening
  // starts 1.4 later.
  co_await engine::seconds(timeHold * (1.0f - kHintsOffPart));
  startSequence(doneAction());
}

void EggHalloween_Step1_HoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::releaseHold(*this, 0);
  // The shared release call is given only this component, so the wand's clip and effect are put
  // back here; both were started by hold.
  egg::crossFade(wandStick, "Idle", kFadeWand);
  egg::show(wandStickEffectHold, false);
}

engine::Sequence EggHalloween_Step1_HoldOpen::doneAction() {
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::show(wandStickEffectHold, false);
  egg::crossFade(animatorEgg, "Open", 0);
  egg::beginOpen(*this);
  // Counted from the start of the opening, the open effect replaces the hold effect at 0.3 seconds
  // and the wand disappears at 0.8; only then does the shell drop begin.
  co_await engine::seconds(kOpenEffectSeconds);
  egg::show(effectOpen, true);
  egg::show(effectHold, false);
  co_await engine::seconds(kWandOffSeconds);
  egg::showOwner(wandStick, false);
  // The callback runs later, so it tests a Ref before raising the event on a component that may be
  // gone.
  engine::Ref<EggHalloween_Step1_HoldOpen> self(this);
  co_await egg::dropShellThenDone(eggScript_Halloween, kShellDrop, [self] {
    if (self) self->doneActionEvent.invoke();
  });
}

}  // namespace game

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
  if (scaleTransform) scaleTransform->localScale = staticScaleValue;
}

void EggHoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggHoldOpen::setupStart() {
  if (scaleTransform)
    engine::tween::scaleTo(scaleTransform->gameObject(), idleScaleValue,
                           egg::settings(kGrowSeconds, engine::Ease::Linear));
  isActiveHold = true;
  egg::enable(animatorEgg, true);
  egg::crossFade(animatorEgg, "Idle", 0);
  egg::showArmed(*this);
}

void EggHoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggHoldOpen::hold() {
  egg::vibrate(kHoldVibrateMs);
  co_await engine::physicsStep();
  egg::soundWhileOff(eggSoundHold);
  egg::show(effectHold, true);
  egg::crossFade(animatorEgg, "Hold", 0);
  co_await engine::seconds(timeHold * 0.5f);
  egg::show(textHint, false);
  egg::show(handHintHold, false);
  co_await engine::seconds(timeHold * 0.5f);
  startSequence(doneAction());
}

void EggHoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) egg::releaseHold(*this, 0);
}

engine::Sequence EggHoldOpen::doneAction() {
  if (!doneActionEvent.isSet() || !isActiveHold) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::showOwner(eventTrigger, false);
  isActiveHold = false;
  egg::crossFade(animatorEgg, "Open", 0);
  egg::sound(eggSoundOpen);
  egg::show(effectIdle, false);
  co_await engine::seconds(timeDelayActiveEffectOpen);
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenEffectSeconds);
  egg::show(effectHold, false);
  co_await engine::seconds(timeAnimOpen - kOpenTail);
  doneActionEvent.invoke();
  co_await engine::physicsStep();
}

}  // namespace game

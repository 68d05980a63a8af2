/*
 * Runs a press-and-hold opening whose final effect depends on the current hero. Press and exit
 * start and release `holdSequence` while `isActiveHold` is set; a completed hold starts doneAction
 * as a separate sequence. setupStart clears the open effects so that an egg armed again does not
 * show an old one, and doneAction turns on the matching one.
 */
#include "game/egg/tools/EggDragon_HoldOpen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr int kHoldVibrateMs = 30;
constexpr float kFadeHold = 0.1f;
constexpr float kEffectHoldOffSeconds = 0.05f;
constexpr float kPartOffSeconds = 0.25f;
}  // namespace

void EggDragon_HoldOpen::awake() {
  egg::restScale(*this);
}

void EggDragon_HoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggDragon_HoldOpen::setupStart() {
  egg::armGrowing(*this, kGrowSeconds);
  if (!effectOpen.empty()) setEffectOpen(false);
}

void EggDragon_HoldOpen::setEffectOpen(bool isActive) {
  // Hiding all of them first keeps an effect chosen for an earlier hero from staying on beside the
  // new one.
  for (const auto& effect : effectOpen) egg::show(effect, false);
  if (!isActive) return;
  DragPartController* play = DragPartController::instance->get();
  HeroScript* hero = play ? play->heroScriptCurrent.get() : nullptr;
  if (!hero) return;
  // The ids count from 1 and the list from 0: id 1 picks entry 0, id 5 picks entry 4, and id 0
  // gives -1, which the range test rejects.
  const int index = static_cast<int>(hero->dragonId) - 1;
  if (index >= 0 && index < static_cast<int>(effectOpen.size())) egg::show(effectOpen[index], true);
}

void EggDragon_HoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggDragon_HoldOpen::hold() {
  engine::Ref<EggDragon_HoldOpen> self(this);
  return egg::holdThenOpen(egg::holdParts(*this), kHoldVibrateMs, kFadeHold, [self] {
    if (self) self->startSequence(self->doneAction());
  });
}

void EggDragon_HoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) egg::releaseHold(*this, kFadeHold);
}

engine::Sequence EggDragon_HoldOpen::doneAction() {
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::beginOpen(*this);
  if (!effectOpen.empty()) setEffectOpen(true);
  egg::play(animatorEgg, "Open");
  // Timed from the start of the clip, the hold effect goes at 0.05 seconds and `partDisable` at
  // 0.3, right before listeners are told.
  co_await engine::seconds(kEffectHoldOffSeconds);
  egg::show(effectHold, false);
  co_await engine::seconds(kPartOffSeconds);
  egg::show(partDisable, false);
  doneActionEvent.invoke();
  co_await engine::physicsStep();
}

}  // namespace game

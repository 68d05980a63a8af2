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
const engine::Vector3 kShellDrop{0.0f, -15.0f, 5.0f};
constexpr float kShellDropSeconds = 1.0f;
constexpr float kDoneSeconds = 0.6f;
constexpr float kShellOffSeconds = 0.4f;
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
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::crossFade(animatorEgg, "Open", 0);
  egg::beginOpen(*this);
  egg::show(effectOpen, true);
  co_await engine::seconds(kOpenHalfSeconds);
  egg::show(effectHold, false);
  co_await engine::seconds(kOpenHalfSeconds);
  engine::Ref<EggScript_Trans> theme = eggScript_Trans;
  egg::dropShell(theme, kShellDrop, kShellDropSeconds);
  co_await engine::seconds(kDoneSeconds);
  doneActionEvent.invoke();
  co_await engine::seconds(kShellOffSeconds);
  if (theme) egg::show(theme->eggStep_1, false);
  co_await engine::physicsStep();
}

}  // namespace game

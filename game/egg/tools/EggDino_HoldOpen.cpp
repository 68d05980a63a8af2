/*
 * Opens the egg after a long enough press and throws its shell parts outwards. A press starts
 * `holdSequence`, an exit releases it, and both do nothing while `isActiveHold` is false. When the
 * hold completes, its callback starts doneAction, which plays the opening clip, hands the parts to
 * physics and then raises `doneActionEvent`.
 */
#include "game/egg/tools/EggDino_HoldOpen.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/egg/EggActions.h"
#include "game/egg/tools/HoldArea.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 0.3f;
constexpr int kHoldVibrateMs = 30;
constexpr float kFadeHold = 0.1f;  // normalised transitions of this opener
constexpr float kOpenSeconds = 0.2f;
constexpr float kSpreadMax = 2.0f;
const engine::Vector3 kLift{0.0f, 0.2f, 0.0f};
}  // namespace

void EggDino_HoldOpen::awake() {
  egg::restScale(*this);
}

void EggDino_HoldOpen::start() {
  egg::addHoldEntries(*this);
}

void EggDino_HoldOpen::setupStart() {
  egg::armGrowing(*this, kGrowSeconds);
}

void EggDino_HoldOpen::OnPointerDownDelegate(const engine::PointerEventData&) {
  if (!isActiveHold) return;
  egg::stop(*this, holdSequence);
  holdSequence = startSequence(hold());
}

engine::Sequence EggDino_HoldOpen::hold() {
  engine::Ref<EggDino_HoldOpen> self(this);
  return egg::holdThenOpen(egg::holdParts(*this), kHoldVibrateMs, kFadeHold, [self] {
    // The opening is a sequence of its own, apart from `holdSequence`, so stopping the hold does
    // not cut it short.
    if (self) self->startSequence(self->doneAction());
  });
}

void EggDino_HoldOpen::OnPointerExitDelegate(const engine::PointerEventData&) {
  if (isActiveHold) egg::releaseHold(*this, kFadeHold);
}

engine::Sequence EggDino_HoldOpen::doneAction() {
  if (!egg::canOpen(*this)) {
    co_await engine::physicsStep();
    co_return;
  }
  egg::beginOpen(*this);
  egg::show(effectOpen, true);
  egg::show(effectHold, false);
  egg::play(animatorEgg, "Open");
  co_await engine::seconds(kOpenSeconds);
  // The clip gets 0.2 seconds; the animator is then switched off before the parts are pushed.
  egg::enable(animatorEgg, false);
  co_await engine::physicsStep();
  auto& random = engine::Engine::current().random();
  for (const auto& part : partEggs) {
    if (!part) continue;
    auto& body = part->addComponent<engine::Rigidbody>();  // an existing body is reused
    const engine::Vector3 d1 =
        engine::normalise(part->transform().position() - transform().position());
    // The lift tilts the push upwards: a part straight to the side, (1, 0, 0), becomes (1, 0.2, 0)
    // and then about (0.98, 0.2, 0). Normalising again keeps the length at 1, so `f` alone sets
    // the strength.
    const engine::Vector3 d2 = engine::normalise(d1 + kLift);
    const engine::Vector3 u = random.onUnitSphere();
    const float r = random.range(0.0f, kSpreadMax);
    const float f = random.range(forceSmash.x, forceSmash.y);
    // Pushing at a random point up to 2 units from the body's position, not at its centre, makes
    // the parts tumble differently.
    body.addForceAtPosition(d2 * f, body.position() + u * r, engine::ForceMode::Impulse);
  }
  co_await engine::physicsStep();
  doneActionEvent.invoke();
  co_await engine::physicsStep();
}

}  // namespace game

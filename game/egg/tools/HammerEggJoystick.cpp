/*
 * Reads pointer presses in update and releases in lateUpdate, and turns a short tap on a tagged
 * shell part into a blow. The blow runs as one sequence: it sweeps for front parts, swings the
 * hammer, frees those parts with an impulse, sends the hammer back and then lets checkRotateEgg
 * decide whether the egg turns or bursts. isHammerCooldownAvailable keeps blows from overlapping,
 * and isActiveHammer gates all tap reading. Parts count as attached while they are active and
 * kinematic, so loosening one changes the counts at once.
 */
#include "game/egg/tools/HammerEggJoystick.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/collection/PlayServices.h"
#include "game/components/AnimScript.h"
#include "game/components/PoolingScript.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Basic.h"
#include "game/egg/EggScript_Dino.h"
#include "game/egg/EggScript_Dragon.h"
#include "game/egg/EggScript_SuperHero.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {

namespace {
constexpr float kShowToolSeconds = 0.5f;
// A press at (1.00, 2.00) released at (1.05, 2.00) moved 0.05 units and is a tap; a move of 0.1 or
// more is a drag.
constexpr float kTapSlopUnits = 0.1f;
// The box that tests a tap is 1 unit wide, while the blow's box is 2 units wide, so one tap can
// take neighbouring parts along.
constexpr float kTapHalfExtent = 0.5f;
constexpr float kTapReach = 100.0f;
constexpr float kBlowHalfExtent = 1.0f;
constexpr float kSwingSeconds = 0.1f;
constexpr float kEffectNearer = 0.25f;
constexpr float kHitSeconds = 0.1f;
constexpr float kSoundSeconds = 0.05f;
constexpr int kBlowVibrateMs = 35;
constexpr float kPartHideSeconds = 3.0f;
constexpr float kTurnDelay = 0.25f;
constexpr float kTurnSeconds = 0.7f;
constexpr float kDoneSeconds = 0.3f;
constexpr float kSpreadMax = 2.0f;
const engine::Vector3 kLift{0.0f, 0.2f, 0.0f};

CoreGameplay_Controller* shell() {
  return CoreGameplay_Controller::instance->get();
}

engine::Input& input() {
  return engine::Engine::current().input();
}

// Depth is fixed at 0, so tap distances compare x and y only. Without a shell it yields the
// origin.
engine::Vector3 pointerInWorld() {
  CoreGameplay_Controller* s = shell();
  const engine::Vector2 p = s ? s->getMousePos() : engine::Vector2(0.0f);
  return {p.x, p.y, 0.0f};
}

engine::Random& random() {
  return engine::Engine::current().random();
}
}  // namespace

// These names must stay the same as the texts given to invoke in activeHammer and checkRotateEgg.
void HammerEggJoystick::declareMethods(engine::MethodTable& t) {
  t.add("showTool", &HammerEggJoystick::showTool);
  t.add("doneSmash", &HammerEggJoystick::doneSmash);
}

// Both arming and disarming put the hammer back at its idle point and replace the current egg,
// whose pointer hideHandHint and checkRotateEgg test for null. Arming shows the hammer only after
// half a second, and until then lateUpdate finds it hidden and drops taps.
void HammerEggJoystick::activeHammer(bool isActive, EggScript* eggScript) {
  isActiveHammer = isActive;
  if (hammerObject && hammerIdlePoint) hammerObject->setPosition(hammerIdlePoint->position());
  eggScriptCurrent = engine::Ref<EggScript>(eggScript);
  if (isActive)
    invoke("showTool", kShowToolSeconds);
  else
    egg::show(hammerObject, false);
}

void HammerEggJoystick::showTool() {
  egg::show(hammerObject, true);
  egg::sound(StaticVar::keySound::Item_Show);
}

// Listeners run first, while the hammer is still on screen.
void HammerEggJoystick::doneSmash() {
  eventDone.invoke();
  egg::show(hammerObject, false);
}

void HammerEggJoystick::update() {
  if (!isActiveHammer || !play::touchable()) return;
  if (input().pointerPressedThisFrame()) startPosTouch = pointerInWorld();
}

void HammerEggJoystick::lateUpdate() {
  // A tap on a popup or an overlay in front of the egg smashes nothing.
  if (!isActiveHammer || !play::touchable()) return;
  // The hammer must be visible, not just armed, for a release to count.
  if (!input().pointerReleasedThisFrame() || !egg::shown(egg::objectOf(hammerObject))) return;
  endPosTouch = pointerInWorld();
  // A release during a blow is dropped, not queued.
  if (glm::distance(startPosTouch, endPosTouch) >= kTapSlopUnits || !isHammerCooldownAvailable)
    return;
  CoreGameplay_Controller* s = shell();
  engine::Camera* camera = s ? s->cameraIngame.get() : nullptr;
  if (!camera) return;
  const glm::vec2 p = input().pointerPosition();
  const engine::Ray ray = camera->screenPointToRay({p.x, p.y, 0.0f});
  const auto hit = engine::physics::boxcast(
      camera->transform().position(), engine::Vector3(kTapHalfExtent),
      engine::normalise(ray.direction), kTapReach, layerMaskHammer, engine::TriggerMode::Collide);
  // Whatever the sweep returns must carry the part tag; otherwise no blow starts and the hammer
  // stays put.
  if (hit && hit->collider && hit->collider->gameObject().compareTag(kPartTag))
    hammerAction(hit->point);
}

void HammerEggJoystick::hammerAction(engine::Vector3 point) {
  startSequence(blow(point));
}

// Being kinematic is the mark of a part still on the egg. A loosened part loses it at once, so it
// leaves the counts long before it hides three seconds later.
bool HammerEggJoystick::attached(const engine::Rigidbody& part) const {
  return part.gameObject().activeInHierarchy() && part.isKinematic;
}

// Front means a z no greater than the centre's; a part exactly level with the centre counts as
// front. Without a centre point nothing faces the camera, so no part can be hit.
bool HammerEggJoystick::facesCamera(const engine::Transform& t) const {
  return centerEggPoint && t.position().z <= centerEggPoint->position().z;
}

// Gives back in dir the unit direction for the caller's impulse: outward from the egg's centre,
// tilted up. A part straight to the right gives (1, 0, 0) plus the lift, (1, 0.2, 0), which
// normalises to about (0.98, 0.20, 0).
void HammerEggJoystick::loosen(engine::Rigidbody& part, engine::Vector3& dir) {
  if (CoreGameplay_Controller* s = shell(); s && s->draftPos)
    part.transform().setParent(s->draftPos.get(), true);
  // Must come before the caller's impulse, since forces do not move a kinematic body.
  part.isKinematic = false;
  const engine::Vector3 centre = centerEggPoint ? centerEggPoint->position() : engine::Vector3(0);
  dir = engine::normalise(engine::normalise(part.position() - centre) + kLift);
  egg::showLater(engine::Ref<engine::SceneObject>(&part.gameObject()), kPartHideSeconds, false);
}

engine::Sequence HammerEggJoystick::blow(engine::Vector3 point) {
  // Cleared before the first wait and set again on the last line. The body has no early return, so
  // an added one would have to set it too, or later taps would be ignored.
  isHammerCooldownAvailable = false;
  co_await engine::physicsStep();
  CoreGameplay_Controller* s = shell();
  engine::Camera* camera = s ? s->cameraIngame.get() : nullptr;
  std::vector<engine::RaycastHit> hits;
  if (camera && centerEggPoint) {
    const engine::Vector3 from = camera->transform().position();
    // The sweep is only as long as the distance from camera to egg centre, which keeps it from
    // running on through the far side.
    hits = engine::physics::boxcastAll(from, engine::Vector3(kBlowHalfExtent),
                                       engine::normalise(point - from),
                                       glm::distance(from, centerEggPoint->position()),
                                       layerMaskHammer, engine::TriggerMode::Collide);
  }
  // Targets are chosen before the swing; the impulses follow about 0.25 s later (0.1 + 0.1 +
  // 0.05), so each one is checked again then.
  std::vector<engine::Ref<engine::Rigidbody>> targets;
  for (const auto& hit : hits) {
    if (!hit.collider || !hit.rigidbody) continue;
    const engine::SceneObject& o = hit.collider->gameObject();
    if (o.compareTag(kPartTag) && facesCamera(o.transform())) targets.push_back(hit.rigidbody);
  }
  co_await engine::physicsStep();
  // A sweep that hits something without finding a front part skips the swing but still hides the
  // hint.
  if (!hits.empty()) {
    if (!targets.empty()) {
      engine::Vector3 aim = point;
      if (hammerObject) {
        // Keeping the hammer's own depth makes it slide across the screen plane instead of diving
        // into the egg.
        aim.z = hammerObject->position().z;
        engine::tween::moveTo(hammerObject->gameObject(), aim,
                              egg::settings(kSwingSeconds, engine::Ease::Linear));
      }
      co_await engine::seconds(kSwingSeconds);
      if (AnimScript* anim = hammerAnimScript.get(); anim && anim->mainAnim)
        anim->mainAnim->crossFade("Smash", 0);
      if (PoolingScript* pool = effectTap.get()) {
        if (engine::SceneObject* fx = pool->getPoolObject()) {
          // A slightly smaller z puts the effect on the camera's side of the aim point.
          fx->transform().setPosition(aim - engine::Vector3(0.0f, 0.0f, kEffectNearer));
          fx->setActive(true);
        }
      }
      co_await engine::seconds(kHitSeconds);
      egg::soundWhileOff(keySoundTap);
      co_await engine::seconds(kSoundSeconds);
      egg::vibrate(kBlowVibrateMs);
      for (const auto& target : targets) {
        engine::Rigidbody* part = target.get();
        // Parts gone since the sweep, or not in this egg's list, are left alone.
        if (!part || std::find(eggPartRigidbodies.begin(), eggPartRigidbodies.end(), target) ==
                         eggPartRigidbodies.end())
          continue;
        engine::Vector3 dir;
        loosen(*part, dir);
        const engine::Vector3 u = random().onUnitSphere();
        const float r = random().range(0.0f, kSpreadMax);
        const float m = random().range(forceSmash.x, forceSmash.y);
        // dir has unit length, so m alone sets the strength, between the two bounds of forceSmash.
        // The push lands up to 2 units from the part's position in a random direction, which makes
        // the part spin.
        part->addForceAtPosition(dir * m, part->position() + u * r, engine::ForceMode::Impulse);
      }
      egg::sound(keySoundForce);
    }
    hideHandHint();
    co_await engine::physicsStep();
  }
  // Runs after a miss as well. The return is not awaited, so the egg check starts while the hammer
  // is still moving.
  if (hammerObject && hammerIdlePoint)
    engine::tween::moveTo(hammerObject->gameObject(), hammerIdlePoint->position(),
                          egg::settings(kSwingSeconds, engine::Ease::OutSine));
  co_await engine::physicsStep();
  checkRotateEgg();
  isHammerCooldownAvailable = true;
}

// Each egg type keeps its hint in its own class, so eggType picks the class and the cast confirms
// it. Other types leave the hint empty.
void HammerEggJoystick::hideHandHint() {
  EggScript* egg = eggScriptCurrent.get();
  if (!egg) return;
  engine::Ref<engine::SceneObject> hint;
  switch (egg->eggType) {
    case EggType::Dragon:
      if (auto* t = dynamic_cast<EggScript_Dragon*>(egg)) hint = t->handHintSmash;
      break;
    case EggType::SuperHero:
      if (auto* t = dynamic_cast<EggScript_SuperHero*>(egg)) hint = t->handHintSmash;
      break;
    case EggType::Dinosaurs:
      if (auto* t = dynamic_cast<EggScript_Dino*>(egg)) hint = t->handHintSmash;
      break;
    case EggType::Zoos:
      if (auto* t = dynamic_cast<EggScript_Basic*>(egg)) hint = t->handHintSmash;
      break;
    default:
      break;
  }
  egg::show(hint, false);
}

int HammerEggJoystick::countPartAvailableSmash() const {
  return static_cast<int>(
      std::count_if(eggPartRigidbodies.begin(), eggPartRigidbodies.end(), [this](const auto& part) {
        return part && attached(*part) && facesCamera(part->transform());
      }));
}

int HammerEggJoystick::countPartAvailable() const {
  return static_cast<int>(
      std::count_if(eggPartRigidbodies.begin(), eggPartRigidbodies.end(),
                    [this](const auto& part) { return part && attached(*part); }));
}

// Runs at the end of each blow, in two phases. With the default targetRotate of 6, the egg turns
// once 5 front parts are left. That call returns there, so the finish is first tested after the
// next blow; with the default targetDoneSmash of 10 it comes at 9 attached parts, front or back.
void HammerEggJoystick::checkRotateEgg() {
  if (!isRotate) {
    if (countPartAvailableSmash() < targetRotate) {
      isRotate = true;
      if (EggScript* egg = eggScriptCurrent.get())
        egg::turnBy(egg->eggStep_2_Rotate, {0.0f, 180.0f, 0.0f}, kTurnSeconds,
                    engine::Ease::OutBack, kTurnDelay);
    }
    return;
  }
  if (countPartAvailable() >= targetDoneSmash) return;
  for (const auto& target : eggPartRigidbodies) {
    engine::Rigidbody* part = target.get();
    if (!part) continue;
    engine::Vector3 dir;
    loosen(*part, dir);
    const int k = random().range(4, 8);
    // Pushing at the centre of mass throws the part outward without adding spin, unlike the blow's
    // off-centre push.
    part->addForceAtPosition(dir * static_cast<float>(k), part->worldCenterOfMass(),
                             engine::ForceMode::Impulse);
  }
  // Disarmed before the delay, so no tap can start another blow while doneSmash is pending.
  isActiveHammer = false;
  invoke("doneSmash", kDoneSeconds);
}

}  // namespace game

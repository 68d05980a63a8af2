/*
 * Turns a sideways drag into egg rotation and lets that rotation trigger the knife. fixedUpdate
 * tracks the drag, turns the egg and calls boxTest, which starts cutDown when an attached part
 * lies in the detection box. cutDown enables the blade's collider for a short time; onTriggerEnter
 * then knocks off the parts it meets and takes them out of eggPartRigidbodies. checkEgg reads the
 * size of that list after each cut and ends the layer when few enough remain. A part's isKinematic
 * flag means it is still attached.
 */
#include "game/egg/tools/EggMonster_Step_2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/collection/PlayServices.h"
#include "game/egg/EggActions.h"
#include "game/egg/EggScript_Monster.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/UIController.h"

namespace game {

namespace {
constexpr float kSpinDelay = 0.5f;
constexpr float kBandUnits = 7.0f;  // about the user-interface camera's centre
constexpr float kDeadZoneUnits = 0.05f;
constexpr float kCutStart = 0.1f, kCutSound = 0.2f, kCutEnd = 0.2f, kCutAfter = 0.4f,
                kCutCooldown = 0.2f;
constexpr float kFadeCut = 0.1f;
constexpr float kPartHideSeconds = 2.0f;
constexpr float kDoneSeconds = 0.6f;
const engine::Vector3 kKick{0.0f, 0.3f, -0.2f};
constexpr float kForceMin = 4.0f, kForceMax = 6.0f;

CoreGameplay_Controller* shell() { return CoreGameplay_Controller::instance->get(); }
engine::Input& input() { return engine::Engine::current().input(); }
}  // namespace

void EggMonster_Step_2::declareMethods(engine::MethodTable& t) {
  t.add("doneKnife", &EggMonster_Step_2::doneKnife);
}

void EggMonster_Step_2::startSetup() {
  egg::show(knifeObject, true);
  egg::show(canvasHint, true);
  engine::Ref<EggMonster_Step_2> self(this);
  engine::EventList<> spin;
  spin.add([self] {
    if (self) self->isActiveRotate = true;
  });
  // The delay runs on the UIController, so self is tested in case this tool has gone by then.
  // Without a controller the spin is not enabled here.
  if (UIController* ui = UIController::instance->get()) ui->delayInvoke(std::move(spin), kSpinDelay);
}

void EggMonster_Step_2::fixedUpdate() {
  if (!isActiveRotate) {
    // Dropping the hold here means that a drag begun before a pause does not resume afterwards; a
    // new press is needed.
    isHold = false;
    return;
  }
  CoreGameplay_Controller* s = shell();
  // A press on a popup or an overlay in front of the egg turns nothing.
  if (!s || !play::touchable()) return;
  if (!isHold) {
    if (input().pointerPressedThisFrame() && rotateTransform && s->cameraUI) {
      const engine::Vector2 p = s->getMousePos();
      // A press counts when it is less than 7 units above or below the camera's centre; sideways
      // there is no limit.
      if (std::abs(p.y - s->cameraUI->transform().position().y) < kBandUnits) {
        isHold = true;
        lastPosHold = p.x;
      }
    }
    if (!isHold) return;
  }
  if (!rotateTransform) return;
  const float x = s->getMousePos().x;
  const float d = x - lastPosHold;
  // With the default fields, a move of 1.5 to the right in one step gives c = 1.5, k = 0.5 and t =
  // 0.3, so the egg turns by -0.15 degrees about y. Moves beyond maxDistanceOffset turn it no
  // faster.
  const float c = std::min(std::abs(d), maxDistanceOffset);
  if (c > kDeadZoneUnits) {
    const float sign = d >= 0 ? -1.0f : 1.0f;
    const float k = std::min(c / maxDistanceOffset, 1.0f);
    const float t = std::clamp(interpolates, 0.0f, 1.0f);
    rotateTransform->setLocalEulerAngles(rotateTransform->localEulerAngles() +
                                         engine::Vector3(0.0f, sign * k * speedRotate * t, 0.0f));
  }
  // Updated even inside the dead zone, so each step measures its own travel and tiny moves do not
  // add up to a turn.
  lastPosHold = x;
  boxTest();
}

void EggMonster_Step_2::lateUpdate() {
  if (input().pointerReleasedThisFrame() && isHold) isHold = false;
}

bool EggMonster_Step_2::inBox(const engine::Vector3& p) const {
  // With any of the six markers unset, no point counts as inside, and so no cut starts.
  if (!borderDetect_X_Left || !borderDetect_X_Right || !borderDetect_Y_Left ||
      !borderDetect_Y_Right || !borderDetect_Z_Left || !borderDetect_Z_Right)
    return false;
  return borderDetect_X_Left->position().x <= p.x && p.x <= borderDetect_X_Right->position().x &&
         borderDetect_Y_Left->position().y <= p.y && p.y <= borderDetect_Y_Right->position().y &&
         borderDetect_Z_Left->position().z <= p.z && p.z <= borderDetect_Z_Right->position().z;
}

void EggMonster_Step_2::boxTest() {
  if (isCutDowning || !isHold) return;
  for (const auto& part : eggPartRigidbodies) {
    if (!part || !part->isKinematic || !inBox(part->position())) continue;
    // Set before the sequence starts, so later physics steps cannot start another cut until
    // cutDown clears it.
    isCutDowning = true;
    startSequence(cutDown());
    egg::show(canvasHint, false);
    return;
  }
}

engine::Sequence EggMonster_Step_2::cutDown() {
  isCutDowning = true;
  co_await engine::seconds(kCutStart);
  co_await engine::physicsStep();
  // The blade can touch parts only in this window of about 0.4 s; outside it the animation or a
  // turning egg knocks nothing off.
  if (colliderKnife) colliderKnife->setEnabled(true);
  if (knifeAnim) knifeAnim->crossFade("CutDown", kFadeCut);
  co_await engine::seconds(kCutSound);
  egg::sound(keySoundCutDown);
  co_await engine::seconds(kCutEnd);
  if (colliderKnife) colliderKnife->setEnabled(false);
  co_await engine::physicsStep();
  egg::show(effectKnife, false);
  co_await engine::seconds(kCutAfter);
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // Counted after the blade is off and further physics steps have passed, so parts hit by this cut
  // have already left the list.
  checkEgg();
  co_await engine::seconds(kCutCooldown);
  isCutDowning = false;
}

void EggMonster_Step_2::loosen(engine::Rigidbody& part) {
  if (draftPos) part.transform().setParent(draftPos.get(), true);
  // Lets forces and gravity move the body, and also marks the part as detached for boxTest and
  // onTriggerEnter.
  part.isKinematic = false;
}

void EggMonster_Step_2::onTriggerEnter(engine::Collider& col) {
  if (!col.gameObject().compareTag(kPartTag)) return;
  egg::show(effectKnife, true);
  engine::Rigidbody* part = col.attachedRigidbody();
  if (!part || !part->isKinematic) return;  // no body, or already knocked off
  // Must come before addForce, because a kinematic body does not react to forces.
  loosen(*part);
  const float f = engine::Engine::current().random().range(kForceMin, kForceMax);
  const engine::Vector3 from = centerPos ? centerPos->position() : transform().position();
  const engine::Vector3 u = engine::normalise(part->position() - from);
  // The kick is added to the outward unit vector before scaling, so its upward and negative z
  // share grows with the random force of 4 to 6.
  part->addForce((u + kKick) * f, engine::ForceMode::Impulse);
  removeEggPart(part);
}

void EggMonster_Step_2::removeEggPart(engine::Rigidbody* part) {
  if (!part) return;
  std::erase(eggPartRigidbodies, engine::Ref<engine::Rigidbody>(part));
  egg::showLater(engine::Ref<engine::SceneObject>(&part->gameObject()), kPartHideSeconds, false);
}

void EggMonster_Step_2::checkEgg() {
  // Eight parts left keep the layer going; seven end it. Entries whose part no longer exists still
  // count.
  if (static_cast<int>(eggPartRigidbodies.size()) > kPartsLeftToFinish) return;
  isActiveRotate = false;
  // These parts get no impulse and simply drop; they also stay in the list.
  for (const auto& part : eggPartRigidbodies)
    if (part) loosen(*part);
  invoke("doneKnife", kDoneSeconds);
}

void EggMonster_Step_2::doneKnife() {
  if (EggScript_Monster* theme = eggScript_Monster.get()) theme->doneActionStep_2();
}

}  // namespace game

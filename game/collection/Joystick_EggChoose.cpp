/*
 * Each frame update moves the held egg most of the way toward the ground point under the pointer,
 * and near the choice point it hands the egg to moveChooseEgg, which tweens it in and sends the
 * former choice back out. lateUpdate handles the release and tweens an unsettled egg to a point
 * supplied by the controller. The two hooks share eggDragCurrent and isHold, which resetDrag
 * clears together. activeDrag has to supply the choice point and controller first, since dragging
 * stops short without the point and settling needs the controller.
 */
#include "game/collection/Joystick_EggChoose.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/PlayServices.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using play::setActive;
using play::sound;

engine::TweenSettings linear(float time) {
  engine::TweenSettings s;
  s.time = time;
  return s;
}

// Into the circle: to the choice point, at the choice size and turn.
void tweenIntoCircle(EggScript& egg, const engine::Transform& point) {
  engine::tween::moveTo(egg.gameObject(), point.position(), linear(0.2f));
  engine::tween::scaleTo(egg.gameObject(), egg.sizeChoose, linear(0.2f));
  engine::tween::rotateTo(egg.gameObject(), point.eulerAngles(), linear(0.2f));
}

// The two switches run opposite ways: on enables the collider and hands the body to physics, off
// makes it kinematic so only code and tweens move it.
void pickable(EggScript& egg, bool on) {
  if (egg.rootCollider) egg.rootCollider->setEnabled(on);
  if (egg.eggRigidbody) egg.eggRigidbody->isKinematic = !on;
}

}  // namespace

void Joystick_EggChoose::activeDrag(bool isActive, engine::Ref<engine::Transform> point,
                                    engine::Ref<DragPartController> controller) {
  isActiveDragEgg = isActive;
  pointEggChoose = std::move(point);
  dragPartController = std::move(controller);
}

// Only forgets the egg. Its collider and body stay as the pick left them, so whoever ends a drag
// must decide whether the egg becomes pickable again.
void Joystick_EggChoose::resetDrag() {
  eggDragCurrent = {};
  isHold = false;
}

// Time grows with the square root of the distance and caps at kDropBackSeconds. For 1.25 units,
// sqrt(1.25 / 5) = 0.5 gives 0.1 s; 5 units or more give 0.2 s, and a negative distance counts as
// 0.
float Joystick_EggChoose::dropBackSeconds(float distance) {
  return kDropBackSeconds *
         std::min(std::sqrt(std::max(distance, 0.0f) / kDropBackFullUnits), 1.0f);
}

engine::Vector3 Joystick_EggChoose::pointerDirection() const {
  if (!cameraTouch) return engine::Vector3(0.0f);
  const auto p = engine::Engine::current().input().pointerPosition();
  const engine::Vector3 d = cameraTouch->screenPointToRay({p.x, p.y, 0.0f}).direction;
  const float length = glm::length(d);
  return length <= 0.00001f ? engine::Vector3(0.0f) : d / length;
}

void Joystick_EggChoose::update() {
  if (!isActiveDragEgg || !play::touchable() || !cameraTouch) return;
  auto& input = engine::Engine::current().input();
  const engine::Vector3 camera = cameraTouch->transform().position();
  const engine::Vector3 direction = pointerDirection();
  // isHold is set even when the cast hits no egg, so a press on empty space is held too until the
  // release clears it.
  if (!isHold && input.pointerPressedThisFrame() && !eggDragCurrent) {
    isHold = true;
    auto hit = engine::physics::boxcast(camera, engine::Vector3(kPickHalfSize), direction,
                                        kCastUnits, layerMaskDrag, engine::TriggerMode::Collide);
    engine::Collider* collider = hit ? hit->collider.get() : nullptr;
    if (EggScript* egg =
            collider ? collider->gameObject().getComponentInParent<EggScript>() : nullptr) {
      eggDragCurrent = engine::Ref<EggScript>(egg);
      // While carried, the egg is out of the simulation: kinematic, so gravity does not pull
      // against the trail, and without its collider, so it pushes nothing aside.
      if (egg->eggRigidbody) egg->eggRigidbody->isKinematic = true;
      if (egg->rootCollider) egg->rootCollider->setEnabled(false);
      sound(StaticVar::keySound::sfx_Click);
    }
  }
  EggScript* egg = eggDragCurrent.get();
  if (!isHold || !egg || !pointEggChoose) return;
  auto ground = engine::physics::raycast({camera, direction}, kCastUnits, layerMaskGround,
                                         engine::TriggerMode::Collide);
  if (!ground) return;
  const engine::Vector3 at = egg->transform().position();
  const engine::Vector3 point = pointEggChoose->position();
  // Height is left out because the egg is carried one unit above the choice point; a full 3D
  // distance would count that lift and make the circle harder to reach.
  const float d = glm::length(engine::Vector2(at.x - point.x, at.z - point.z));
  if (d > kSettleDistance) {
    // Without a border the cap is the ground point's own z, so the min below changes nothing.
    const float zCap = borderDragEgg_Z ? borderDragEgg_Z->position().z : ground->point.z;
    const engine::Vector3 target(ground->point.x, point.y + 1.0f, std::min(ground->point.z, zCap));
    // Covers 0.7 of the remaining gap each frame: a gap of 10 units shrinks to 3, then to 0.9, so
    // the egg eases in behind the pointer.
    const engine::Vector3 next = at + (target - at) * kTrail;
    if (egg->eggRigidbody)
      egg->eggRigidbody->setPosition(next);
    else
      egg->transform().setPosition(next);
  } else if (!egg->isChoosing) {
    // The former choice is read here and passed along, because moveChooseEgg overwrites
    // eggScriptChoose. Both eggs go in by value, so the resetDrag below does not take the egg away
    // from the sequence.
    DragPartController* play = dragPartController.get();
    startSequence(
        moveChooseEgg(eggDragCurrent, play ? play->eggScriptChoose : engine::Ref<EggScript>()));
    resetDrag();
  }
}

void Joystick_EggChoose::lateUpdate() {
  if (!play::touchable() || !engine::Engine::current().input().pointerReleasedThisFrame()) return;
  EggScript* egg = eggDragCurrent.get();
  DragPartController* play = dragPartController.get();
  // An egg that settled is already gone from eggDragCurrent, so this branch sees only eggs let go
  // outside the circle.
  if (egg && !egg->isChoosing && play) {
    const engine::Vector3 target = play->getEggUnchoosePointBorder(egg->transform().position());
    const float t = dropBackSeconds(glm::length(target - egg->transform().position()));
    engine::tween::moveTo(egg->gameObject(), target, linear(t));
    engine::tween::scaleTo(egg->gameObject(), egg->sizeStart, linear(t));
    // A separate reference, since resetDrag empties eggDragCurrent long before the landing
    // callback runs. The callback tests it again because the egg may be gone by then.
    engine::Ref<EggScript> dropped = eggDragCurrent;
    if (UIController* ui = UIController::instance->get()) {
      engine::EventList<> landed;
      landed.add([dropped] {
        if (!dropped) return;
        pickable(*dropped.get(), true);
        sound(StaticVar::keySound::sfx_Click2);
      });
      // The egg turns pickable only after the tween's t seconds; until then it stays kinematic, so
      // physics does not disturb the flight and the egg's root collider cannot be hit.
      ui->delayInvoke(std::move(landed), t);
    } else {
      pickable(*egg, true);
    }
  }
  // Runs on a release without an egg too, which clears the isHold left by a press that missed.
  resetDrag();
}

// An egg that is already the choice skips the swap and goes straight to restoring the button at
// the end. The references are tested again after many of the waits, because the scene can change
// while the sequence sleeps.
engine::Sequence Joystick_EggChoose::moveChooseEgg(engine::Ref<EggScript> egg,
                                                   engine::Ref<EggScript> chosen) {
  co_await engine::physicsStep();
  engine::Ref<DragPartController> play = dragPartController;
  if (!egg || !play || !play->eggChoosePos) co_return;
  auto& point = *play->eggChoosePos;
  // Holds its own references and checks them at the call, as it runs only after a wait. The sell
  // button shows only when the shelves report the hero of this egg's type as done.
  auto badge = [play, egg] {
    if (!play || !egg) return;
    if (play->eggRateEpicText)
      play->eggRateEpicText->text = std::to_string(egg->epicRateCurrent) + "%";
    setActive(play->eggRateEpicPos, true);
    ShelvesSlotScript* shelves = play->shelvesSlotScript.get();
    setActive(play->sellEggPos, shelves && shelves->checkHeroDoneByType(egg->eggType));
  };
  if (egg != chosen) {
    setActive(play->eggRateEpicPos, false);
    setActive(play->sellEggPos, false);
    // Marks the egg before the next wait, so that neither a second settle in update nor the drop
    // in lateUpdate can act on it while it flies in.
    egg->isChoosing = true;
    play->eggScriptChoose = egg;
    play->checkButtonGetNewEggIngame();
    tweenIntoCircle(*egg, point);
    co_await engine::physicsStep();
    sound(StaticVar::keySound::Egg_Fit);
    resetDrag();
    if (!chosen) {
      // As long as the tweens of tweenIntoCircle, so the rate badge appears once the egg has
      // arrived.
      co_await engine::seconds(0.2f);
      badge();
      if (play) setActive(play->circleEggChoose, false);
      if (play) play->checkShowInterChooseEgg();
    } else {
      chosen->isChoosing = false;
      engine::Vector3 back =
          play->eggUnchoosePoint ? play->eggUnchoosePoint->position() : engine::Vector3(0.0f);
      auto& random = engine::Engine::current().random();
      // Spreads returned eggs up to 2 units to either side of the return point.
      back.x += random.range(-2.0f, 2.0f);
      engine::tween::moveTo(chosen->gameObject(), back, linear(0.3f));
      engine::tween::scaleTo(chosen->gameObject(), chosen->sizeStart, linear(0.3f));
      co_await engine::seconds(0.3f);
      badge();
      co_await engine::physicsStep();
      co_await engine::physicsStep();
      if (play) setActive(play->circleEggChoose, false);
      // Must come before the impulse: a kinematic body does not respond to forces. The extra
      // physics step lets the change take hold first.
      if (chosen) pickable(*chosen.get(), true);
      co_await engine::physicsStep();
      if (chosen && chosen->eggRigidbody) {
        auto& body = *chosen->eggRigidbody;
        // The push points up but acts 2 units off the body's centre in a random direction, so it
        // can tip the egg as well as lift it.
        body.addForceAtPosition(engine::Vector3(0.0f, random.range(1.0f, 2.0f), 0.0f),
                                body.position() + random.onUnitSphere() * 2.0f,
                                engine::ForceMode::Impulse);
      }
      if (play) play->checkShowInterChooseEgg();
    }
  }
  // Reached with or without a swap, so the choose button comes back in each case as long as the
  // controller still exists.
  for (int i = 0; i < 3; ++i) co_await engine::physicsStep();
  if (!play) co_return;
  setActive(play->buttonChooseEgg, true);
  setActive(play->textChooseEgg, false);
}

}  // namespace game

/*
 * Lets the player pick up a hero part, drag it over the ground and either snap it into place or
 * let it fall back. update does the picking, moving and snapping, while lateUpdate only schedules
 * resetDrag after a release. partDragScriptCurrent names the held part, and pickUp_ stays set
 * while the pick-up sequence runs, which blocks both dragging and dropping back. The two sequences
 * at the end animate the pose and test the part again after each wait, as it may be gone by then.
 */
#include "game/collection/Joystick_DragPart.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/PartDragScript.h"
#include "game/collection/PlayServices.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr int kPickVibrateMs = 30;
constexpr float kPickUpSeconds = 0.3f;
constexpr float kDropBackSeconds = 0.2f;
constexpr float kMinDirection = 0.00001f;

std::optional<engine::RaycastHit> sweep(engine::Vector3 origin, engine::Vector3 direction,
                                        float radius, float distance, std::uint32_t mask) {
  return engine::physics::boxcast(origin, engine::Vector3(radius), direction, distance, mask,
                                  engine::TriggerMode::Collide);
}

// Vectors shorter than kMinDirection give zero instead of a division by almost nothing.
engine::Vector3 unit(engine::Vector3 v) {
  const float length = glm::length(v);
  return length < kMinDirection ? engine::Vector3(0.0f) : v / length;
}

using play::sound;

void tweenLocal(engine::Transform* t, engine::Vector3 position, float time) {
  if (!t) return;
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutSine;
  s.space = engine::Space::Local;
  engine::tween::moveTo(t->gameObject(), position, s);
}

// Offset, rotation and scale sit on three separate transforms, so each is tweened alone and a
// missing one is skipped.
void tweenPose(PartDragScript& part, engine::Vector3 offset, engine::Vector3 rotation,
               engine::Vector3 scale, float time) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutSine;
  s.space = engine::Space::Local;
  tweenLocal(part.offsetPositionTransform.get(), offset, time);
  if (part.rotateTransform)
    engine::tween::rotateTo(part.rotateTransform->gameObject(), rotation, s);
  if (part.scaleTransform) engine::tween::scaleTo(part.scaleTransform->gameObject(), scale, s);
}

}  // namespace

void Joystick_DragPart::declareMethods(engine::MethodTable& t) {
  // lateUpdate calls resetDrag through invoke by this name, so the two strings must stay the same.
  t.add("resetDrag", &Joystick_DragPart::resetDrag);
}

void Joystick_DragPart::activeDrag(bool isActive,
                                   engine::Ref<DragPartController> dragPartController) {
  isActiveDrag = isActive;
  dragPartControllerCurrent = std::move(dragPartController);
}

engine::Vector3 Joystick_DragPart::cameraPosition() const {
  return cameraTouch ? cameraTouch->transform().position() : engine::Vector3(0.0f);
}

engine::Vector3 Joystick_DragPart::pointerDirection() const {
  if (!cameraTouch) return engine::Vector3(0.0f);
  const auto pointer = engine::Engine::current().input().pointerPosition();
  return unit(cameraTouch->screenPointToRay({pointer.x, pointer.y, 0.0f}).direction);
}

PartDragScript* Joystick_DragPart::getPartDragScripts(engine::Vector3 origin,
                                                      engine::Vector3 direction, float radius,
                                                      float distance) {
  auto hit = sweep(origin, direction, radius, distance, layerMaskDrag);
  engine::Collider* collider = hit ? hit->collider.get() : nullptr;
  // The collider may sit on a child object, so the part is looked up through its parents.
  return collider ? collider->gameObject().getComponentInParent<PartDragScript>() : nullptr;
}

std::pair<bool, engine::Vector3> Joystick_DragPart::getPointTouchInGround(engine::Vector3 origin,
                                                                          engine::Vector3 direction,
                                                                          float radius,
                                                                          float distance) {
  auto hit = sweep(origin, direction, radius, distance, layerMaskGround);
  if (!hit) return {false, engine::Vector3(0.0f)};
  // Keeps the point on the playable ground: x within the half width, y at 0, z never above 0. A
  // hit at (0, 0.2, 1.5) becomes (0, 0, 0).
  return {true,
          {std::clamp(hit->point.x, -kGroundHalfWidth, kGroundHalfWidth), 0.0f,
           std::min(hit->point.z, 0.0f)}};
}

bool Joystick_DragPart::isInsideArea(engine::Vector3 origin, engine::Vector3 direction,
                                     float radius, float distance) {
  return sweep(origin, direction, radius, distance, layerMaskInsideArea).has_value();
}

bool Joystick_DragPart::isInsideAreaMerge(engine::Vector3 origin, engine::Vector3 direction,
                                          float radius, float distance) {
  return sweep(origin, direction, radius, distance, layerMaskAreaMerge).has_value();
}

void Joystick_DragPart::update() {
  if (!play::touchable() || !isActiveDrag) {
    // Runs every frame while touch is blocked or dragging is off, so a held part is let go at
    // once; with no current part it only clears state.
    resetDrag();
    return;
  }
  const engine::Vector3 camera = cameraPosition();
  const engine::Vector3 ray = pointerDirection() * kCastUnits;
  auto& input = engine::Engine::current().input();
  if (!isHold) {
    if (input.pointerPressedThisFrame() && !partDragScriptCurrent) {
      PartDragScript* part = getPartDragScripts(camera, ray, kPickRadius, kCastUnits);
      // A part whose pick-up is still under way cannot be picked again.
      if (part && !part->isStartDragging) {
        isHold = true;
        partDragScriptCurrent = engine::Ref<PartDragScript>(part);
        if (UIController* ui = UIController::instance->get()) {
          ui->onVibrate(kPickVibrateMs);
          ui->onSound(StaticVar::keySound::sfx_Click, false);
        }
        pickUp_ = startSequence(onStartTouchPart(partDragScriptCurrent));
        // The drag starts from the ground point under the pointer, so the part does not jump
        // towards the finger when it is touched off centre.
        lastPosHold = getPointTouchInGround(camera, ray, kGroundRadius, kCastUnits).second;
      }
    }
    if (!isHold) return;
  }
  PartDragScript* part = partDragScriptCurrent.get();
  if (!part || part->isMergged) return;
  const auto [hit, g] = getPointTouchInGround(camera, ray, kGroundRadius, kCastUnits);
  engine::Transform* drag = part->dragTransform.get();
  // While pickUp_ is set the part stays where it is and lastPosHold keeps the touch point.
  if (hit && !pickUp_ && drag) {
    if (part->isMergged || part->isMerging) {
      lastPosHold = g;
    } else {
      engine::Vector3 d = g - lastPosHold;
      if (glm::length(d) > kMinStepUnits) {
        // Caps the step, not the reach. With a maxDistanceOffset of 2, a gap of (3, 0, 4) has
        // length 5 and is cut to (1.2, 0, 1.6) before speed and interpolation scale it.
        if (glm::length(d) > maxDistanceOffset) d = glm::normalize(d) * maxDistanceOffset;
        drag->setPosition(drag->position() +
                          d * speedMove * kStepSeconds * std::clamp(interpolates, 0.0f, 1.0f));
      }
      // From here on the gap is measured from the part itself to the pointer, so a part that lags
      // behind keeps closing in over the next frames.
      lastPosHold = drag->position();
    }
  }
  if (drag && part->partGreen) {
    // The sweep goes from the camera through the part, so the highlight follows where the part is
    // seen, not where the pointer is. Inside the area, a part that is merging leaves the highlight
    // as it was.
    const bool inside = isInsideArea(camera, drag->position() - camera, kGroundRadius, kCastUnits);
    if (!inside)
      part->partGreen->setActive(false);
    else if (!part->isMergged && !part->isMerging)
      part->partGreen->setActive(true);
  }
  // Snapping goes by the pointer's ground point rather than by the part, and waits until the
  // pick-up has cleared isStartDragging.
  if (isInsideAreaMerge(camera, g - camera, kGroundRadius, kCastUnits) && !part->isMergged &&
      !part->isMerging && !part->isStartDragging) {
    isHold = false;
    // Cleared before the attach starts, so a later resetDrag finds no part and does not pull this
    // one back.
    partDragScriptCurrent = {};
    part->moveMergingHandle = part->startSequence(part->moveMerging());
  }
}

void Joystick_DragPart::lateUpdate() {
  // update keeps running during the 0.05 seconds, so a part released over the merge area can still
  // snap before resetDrag drops it.
  if (isHold && engine::Engine::current().input().pointerReleasedThisFrame())
    invoke("resetDrag", 0.05f);
}

void Joystick_DragPart::resetDrag() {
  isHold = false;
  PartDragScript* part = partDragScriptCurrent.get();
  // During a pick-up no drop-back starts. Clearing partDragScriptCurrent below is then the signal
  // by which onStartTouchPart sees the release and attaches the part. Finished or inactive parts
  // stay where they are.
  if (!pickUp_ && part && !part->isDoneDrag && !part->isStartDragging &&
      part->gameObject().activeSelf()) {
    sound(StaticVar::keySound::sfx_Click2);
    dropBack_ = startSequence(onEndTouchPart(partDragScriptCurrent));
  }
  partDragScriptCurrent = {};
}

engine::Sequence Joystick_DragPart::onStartTouchPart(engine::Ref<PartDragScript> part) {
  if (!part) co_return;
  // Set before the first wait, so that the part can be neither picked again nor snapped until the
  // pose tween has had its time.
  part->isStartDragging = true;
  co_await engine::physicsStep();
  if (!part) co_return;
  tweenPose(*part, part->offsetPositionTransform_DraggingValue, part->rotateTransform_DraggingValue,
            part->scaleTransform_DraggingValue, kPickUpSeconds);
  co_await engine::physicsStep();
  co_await engine::seconds(kPickUpSeconds);
  if (!part) co_return;
  part->isStartDragging = false;
  co_await engine::physicsStep();
  if (!part) co_return;
  // Released during the pick-up (a tap), or snapped: straight to the attach point.
  if (partDragScriptCurrent != part)
    part->moveMergingHandle = part->startSequence(part->moveMerging());
  co_await engine::physicsStep();
  // Clearing pickUp_ is what lets update move the part and resetDrag drop it.
  if (part && partDragScriptCurrent == part) pickUp_.reset();
}

engine::Sequence Joystick_DragPart::onEndTouchPart(engine::Ref<PartDragScript> part) {
  if (!part) co_return;
  // An attach still in progress would move the part against the drop-back.
  part->stopSequence(part->moveMergingHandle);
  part->moveMergingHandle = {};
  if (pickUp_ && partDragScriptCurrent == part) {
    for (engine::Transform* t : {part->offsetPositionTransform.get(), part->rotateTransform.get(),
                                 part->scaleTransform.get()})
      if (t) engine::tween::stop(t->gameObject());
    stopSequence(*pickUp_);
    pickUp_.reset();
  }
  co_await engine::physicsStep();
  if (!part || !part->dragTransform) co_return;
  // Under the part again, a local position of zero is the part's own place, which is where the
  // last tween below sends it.
  part->dragTransform->setParent(&part->transform(), true);
  co_await engine::physicsStep();
  if (!part || !part->dragTransform) co_return;
  part->isMerging = part->isMoving = part->isStartDragging = false;
  if (part->partGreen) part->partGreen->setActive(false);
  if (part->partTransparent) part->partTransparent->setActive(true);
  tweenPose(*part, part->offsetPositionTransform_StartValue, part->rotateTransform_StartValue,
            part->scaleTransform_StartValue, kDropBackSeconds);
  tweenLocal(part->dragTransform.get(), engine::Vector3(0.0f), kDropBackSeconds);
  co_await engine::physicsStep();
  co_await engine::seconds(kDropBackSeconds);
  if (part) part->isStartDragging = false;
}

}  // namespace game

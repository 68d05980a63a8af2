/*
 * Snaps a part onto its attach point on the hero, undoes that snap, or fixes the part for good.
 * moveMerging tweens the visuals into place and then starts mergged, which parents the whole part
 * to the hero and asks the hero to check its merge target; moveEndMerging is the way back before
 * that. The sequences keep out of each other's way through isMoving, isMerging and isMergged, and
 * they share lastPostMerge as the landing position. The remaining methods copy the resting pose
 * between the pose nodes and the stored values.
 */
#include "game/collection/PartDragScript.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/PlayServices.h"
#include "game/components/PoolingScript.h"
#include "game/shell/UIController.h"

namespace game {

void PartDragScript::enableCollider() {
  for (auto& c : colliders)
    if (c) c->setEnabled(true);
}

void PartDragScript::disableCollider() {
  for (auto& c : colliders)
    if (c) c->setEnabled(false);
}

void PartDragScript::getStartValue() {
  getStartValue_scaleTransform();
  getStartValue_offsetPositionTransform();
  getStartValue_rotateTransform();
}

void PartDragScript::getStartValue_scaleTransform() {
  if (scaleTransform) scaleTransform_StartValue = scaleTransform->localScale;
}

// The dragging and merged offsets keep x and z but drop the height: a resting offset of (1, 2, 3)
// gives (1, 0, 3) for both.
void PartDragScript::getStartValue_offsetPositionTransform() {
  if (!offsetPositionTransform) return;
  const engine::Vector3 o = offsetPositionTransform->localPosition;
  offsetPositionTransform_StartValue = o;
  offsetPositionTransform_DraggingValue = {o.x, 0.0f, o.z};
  offsetPositionTransform_MeggedValue = {o.x, 0.0f, o.z};
}

void PartDragScript::getStartValue_rotateTransform() {
  if (rotateTransform) rotateTransform_StartValue = rotateTransform->localEulerAngles();
}

void PartDragScript::setStartValue_scaleTransform() {
  if (scaleTransform) scaleTransform->localScale = scaleTransform_StartValue;
}

void PartDragScript::setStartValue_offsetPositionTransform() {
  if (offsetPositionTransform)
    offsetPositionTransform->localPosition = offsetPositionTransform_StartValue;
}

void PartDragScript::setStartValue_rotateTransform() {
  if (rotateTransform) rotateTransform->setLocalEulerAngles(rotateTransform_StartValue);
}

}  // namespace game

namespace game {

namespace {

constexpr float kSnapSeconds = 0.3f;
constexpr float kSnapHideBeforeEndSeconds = 0.1f;
constexpr float kUnsnapSeconds = 0.2f;
constexpr float kUnsnapGreenSeconds = 0.05f;

engine::TweenSettings outSine(float time) {
  engine::TweenSettings s;
  s.time = time;
  s.ease = engine::Ease::OutSine;
  return s;
}

using play::setActive;

}  // namespace

// A part that is moving, snapping or already fixed is refused, so repeated calls while the pointer
// stays over the merge area start just one snap.
engine::Sequence PartDragScript::moveMerging() {
  if (isMoving || isMergged || isMerging) co_return;
  isMoving = isMerging = true;
  co_await engine::physicsStep();
  if (!dragTransform || !parentMerge || !rootMeshTransform) co_return;
  // Finds where dragTransform must go for the mesh root, not dragTransform itself, to land on the
  // attach point. With the attach point at x = 5, the mesh root at 2 and dragTransform at 1, the
  // target is 5 - 2 + 1 = 4: both move by 3 and the mesh root reaches 5.
  lastPostMerge =
      parentMerge->position() - rootMeshTransform->position() + dragTransform->position();
  co_await engine::physicsStep();
  if (!dragTransform) co_return;
  engine::tween::moveTo(dragTransform->gameObject(), lastPostMerge, outSine(kSnapSeconds));
  // The snap's 0.3 s are split into 0.2 and 0.1, so the green and ghost copies vanish just before
  // the real part covers their spot.
  co_await engine::seconds(kSnapSeconds - kSnapHideBeforeEndSeconds);
  setActive(partGreen, false);
  setActive(partTransparent, false);
  co_await engine::seconds(kSnapHideBeforeEndSeconds);
  co_await engine::physicsStep();
  if (!dragTransform || !parentMerge) co_return;
  dragTransform->setParent(parentMerge.get(), true);
  co_await engine::physicsStep();
  if (!dragTransform) co_return;
  dragTransform->localScale = engine::Vector3(1.0f);
  // Cleared before mergged starts; otherwise mergged would take the part as still in flight and
  // stop its tweens first.
  isMoving = false;
  co_await engine::physicsStep();
  merggedHandle = startSequence(mergged());
  co_await engine::physicsStep();
  moveMergingHandle = {};
}

// Acts only on a part that is merging, at rest and not yet fixed; once mergged has begun, the snap
// can no longer be undone here.
engine::Sequence PartDragScript::moveEndMerging(engine::Vector3 pos) {
  if (isMoving || !isMerging || isMergged || !dragTransform) co_return;
  isMoving = true;
  // Takes the visuals back under the part's own transform, reversing the reparenting of the snap.
  dragTransform->setParent(&transform(), true);
  co_await engine::physicsStep();
  if (!dragTransform) co_return;
  setActive(partTransparent, true);
  dragTransform->localScale = engine::Vector3(1.0f);
  co_await engine::physicsStep();
  if (!dragTransform) co_return;
  // Only x and z come from pos; the visuals keep their present height.
  engine::tween::moveTo(dragTransform->gameObject(), {pos.x, dragTransform->position().y, pos.z},
                        outSine(kUnsnapSeconds));
  co_await engine::seconds(kUnsnapGreenSeconds);
  setActive(partGreen, true);
  co_await engine::seconds(kUnsnapSeconds - kUnsnapGreenSeconds);
  for (int i = 0; i < 3; ++i) co_await engine::physicsStep();
  // isMoving holds until the tween's 0.2 s and three more physics steps have passed, so a new snap
  // cannot start while the part is still sliding back.
  isMerging = isMoving = false;
  moveEndMergingHandle = {};
}

engine::Sequence PartDragScript::mergged() {
  disableCollider();
  // Not the running snap itself: it started this attach and ends right after.
  stopSequence(moveEndMergingHandle);
  moveEndMergingHandle = {};
  const bool wasMoving = isMoving;
  isMerging = false;
  // Set before the first wait, so a moveMerging call made during the attach returns at once.
  isMergged = isDoneDrag = true;
  setActive(partGreen, false);
  setActive(partTransparent, false);
  // A part caught in flight has its tweens stopped first, as a running tween would pull it off the
  // position set below.
  if (wasMoving) {
    engine::tween::stop(gameObject(), true);
    co_await engine::physicsStep();
  }
  if (!dragTransform || !parentMerge) co_return;
  // Relies on lastPostMerge already holding the landing position; within this class moveMerging
  // computes it.
  dragTransform->setPosition(lastPostMerge);
  dragTransform->setParent(parentMerge.get(), true);
  co_await engine::physicsStep();
  if (UIController* ui = UIController::instance->get())
    ui->onSound(StaticVar::keySound::Build_Item, false);
  PoolingController* pools = PoolingController::instance->get();
  PoolingScript* pool = pools ? pools->effectMerge.get() : nullptr;
  // The effect is optional: without a pool or a free object the attach goes on silently.
  if (engine::SceneObject* effect = pool ? pool->getPoolObject() : nullptr) {
    if (effectMergePos) effect->transform().setPosition(effectMergePos->transform().position());
    effect->setActive(true);
  }
  co_await engine::physicsStep();
  if (!parentMerge) co_return;
  // So far only the visuals hung on the hero. Now the part itself follows, and the zero local
  // position below puts its origin exactly on the attach point.
  transform().setParent(parentMerge.get(), true);
  co_await engine::physicsStep();
  transform().localPosition = engine::Vector3(0.0f);
  transform().localScale = engine::Vector3(1.0f);
  co_await engine::physicsStep();
  if (dragTransform) dragTransform->localScale = engine::Vector3(1.0f);
  co_await engine::physicsStep();
  DragPartController* play = DragPartController::instance->get();
  // The drag is released and the hero asked only at the very end, when the part is parented and in
  // place.
  if (Joystick_DragPart* drag = play ? play->joystick_DragPart.get() : nullptr) drag->resetDrag();
  if (HeroScript* hero = heroScriptCurrent.get()) hero->checkTargetMerge();
}

}  // namespace game

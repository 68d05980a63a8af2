/*
 * Copies a target's placement onto followers. The camera rig does so in update and moves in two
 * stages, root first and then camera; the general follower does so in fixedUpdate, for the chosen
 * axes only. Both log a missing reference through a LogOnce, which is reset once the references
 * are back so that a later loss is reported again.
 */
#include "game/components/FollowObjectScript.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

using engine::Vector3;

// A null target ends the following. Otherwise the rig's root moves at once, and the camera catches
// up in the next update.
void CameraFollowTarget::startFollow(engine::Transform* targetFollow) {
  targetFollowTransform = engine::Ref<engine::Transform>(targetFollow);
  if (!targetFollow) return;
  if (!rootFollowPos) {
    engine::console::error(describe() + ": rootFollowPos is missing; nothing follows");
    return;
  }
  rootFollowPos->setPosition(targetFollow->position());
}

// The caller must have checked targetFollowTransform, which is not tested here.
bool CameraFollowTarget::place() {
  if (!rootFollowPos || !cameraFollowPos || !cameraFollowTransform) {
    missingRig_.error([&] {
      return describe() +
             ": the rig (rootFollowPos, cameraFollowPos, cameraFollowTransform) is incomplete; "
             "the camera does not follow";
    });
    return false;
  }
  missingRig_.reset();
  // The root must move first: the camera's spot is read afterwards, so it includes the root's move
  // when it hangs below it.
  rootFollowPos->setPosition(targetFollowTransform->position());
  cameraFollowTransform->setPosition(cameraFollowPos->position());
  return true;
}

void CameraFollowTarget::update() {
  if (targetFollowTransform) place();
}

namespace {
// With x and z chosen, own (1, 2, 3) and target (7, 8, 9) give (7, 2, 9).
Vector3 pick(const Vector3& own, const Vector3& target, bool x, bool y, bool z) {
  return {x ? target.x : own.x, y ? target.y : own.y, z ? target.z : own.z};
}
}  // namespace

void FollowObjectScript::fixedUpdate() {
  if (!isActiveFollow) return;
  engine::Transform* follower = transformFollow.get();
  engine::Transform* target = targetFollow.get();
  if (!follower || !target) {
    missingTarget_.error(
        [&] { return describe() + ": transformFollow or targetFollow is missing"; });
    return;
  }
  missingTarget_.reset();
  // A group with no chosen axis is not written at all.
  if (isFollowPosition_X || isFollowPosition_Y || isFollowPosition_Z)
    follower->setPosition(pick(follower->position(), target->position(), isFollowPosition_X,
                               isFollowPosition_Y, isFollowPosition_Z));
  if (isFollowRotate_X || isFollowRotate_Y || isFollowRotate_Z)
    follower->setEulerAngles(pick(follower->eulerAngles(), target->eulerAngles(), isFollowRotate_X,
                                  isFollowRotate_Y, isFollowRotate_Z));
  if (isFollowScale_X || isFollowScale_Y || isFollowScale_Z)
    follower->localScale = pick(follower->localScale, target->localScale, isFollowScale_X,
                                isFollowScale_Y, isFollowScale_Z);
}

}  // namespace game

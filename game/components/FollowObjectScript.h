#pragma once
// Followers: a camera rig that keeps on a target each frame, and a follower that copies
// chosen axes of a target on every physics step.
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/math/Vector.h"

namespace game {

class CameraFollowTarget : public engine::Component {
  ENGINE_TYPE(CameraFollowTarget, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> rootFollowPos;          // the rig's root
  engine::Ref<engine::Transform> cameraFollowPos;        // the camera's spot on the rig
  engine::Ref<engine::Transform> cameraFollowTransform;  // the camera
  engine::Ref<engine::Transform> targetFollowTransform;  // none: no following

  // Operations
  void startFollow(engine::Transform* targetFollow);  // the rig jumps onto it and follows

  // Hooks
  void update() override;

 private:
  bool place();  // false (one line until it works again) when a rig part is missing
  engine::LogOnce missingRig_;
};

class FollowObjectScript : public engine::Component {
  ENGINE_TYPE(FollowObjectScript, engine::Component)

 public:
  // Fields
  bool isActiveFollow = false;
  engine::Ref<engine::Transform> transformFollow;  // the follower
  engine::Ref<engine::Transform> targetFollow;
  bool isFollowPosition_X = false, isFollowPosition_Y = false, isFollowPosition_Z = false;
  bool isFollowRotate_X = false, isFollowRotate_Y = false, isFollowRotate_Z = false;
  bool isFollowScale_X = false, isFollowScale_Y = false, isFollowScale_Z = false;

  // Operations
  void setActiveFollow(bool isActive) { isActiveFollow = isActive; }

  // Hooks
  void fixedUpdate() override;  // world position, world Euler angles, then local scale

 private:
  engine::LogOnce missingTarget_;
};

}  // namespace game

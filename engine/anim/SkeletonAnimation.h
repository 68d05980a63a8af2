#pragma once
// SkeletonAnimation: a 2D skeleton with its animation state and skin. Advanced once a frame
// at the Animation step by the game delta while active and enabled; `update` steps it by
// hand and applies the tracks, so update(0) shows a change at once.
//
// Skins follow the skeleton's rule: setSkin swaps the skin, and the slots show its
// attachments after a setup-pose reset of the slots (or at once when there was no skin).
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"

namespace engine {

// What the skeleton shows, as of the last update (animation) and slot reset (skin).
struct SkeletonPose {
  std::string animation;           // track 0's animation when last applied ("" in the setup pose)
  float animationTime = 0;         // its time then
  std::shared_ptr<Skin> slotSkin;  // the skin the slots' attachments come from
};

class SkeletonAnimation : public Component {
  ENGINE_TYPE(SkeletonAnimation, Component)

 public:
  // Fields
  std::shared_ptr<SkeletonData> skeletonData;
  std::string initialSkinName;  // set when it wakes; empty: the data's "default" skin, if any
  std::string animationName;    // set on track 0 when it wakes, when not empty
  bool loop = false;            // for animationName

  SkeletonAnimation() : state_(*this) {}

  // Animation
  AnimationState& state() { return state_; }
  using Component::update;       // the per-frame hook (not used: the Animation step drives it)
  void update(float deltaTime);  // advances the tracks, then applies track 0 to the pose

  // Skeleton
  void setSkin(std::shared_ptr<Skin> skin);  // null: no skin
  bool setSkin(std::string_view name);       // a skin of the data; unknown: one line, no change
  const std::shared_ptr<Skin>& skin() const { return skin_; }
  void setToSetupPose();       // bones and slots: no animation applied, slots from the skin
  void setSlotsToSetupPose();  // slots only: their attachments come from the current skin
  const SkeletonPose& pose() const { return pose_; }

  // Hooks
  void awake() override;

 private:
  AnimationState state_;
  std::shared_ptr<Skin> skin_;
  SkeletonPose pose_;
};

}  // namespace engine

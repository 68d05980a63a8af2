#pragma once
// Small players beside the clip driver: a timed list of named animations, a 2D skin made
// of named skins. They act when enabled or through calls bound in the scene.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"

namespace game {

struct AnimationData {
  std::string animName;
  float timeDelay = 0;  // game seconds after the previous entry's play
  bool isLoop = false;  // for the skeletal players
};

// Plays a list of animations one after another, each after its delay, on every player set.
class RunAnimationByList : public engine::Component {
  ENGINE_TYPE_METHODS(RunAnimationByList, engine::Component)

 public:
  // Fields
  bool isRunAnimOnActive = true;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SkeletonAnimation> skeletalAnimation;
  engine::Ref<engine::SkeletonGraphic> skeletalGraphic;  // the one drawn on a canvas
  std::vector<AnimationData> animationDatas;

  bool IsRunAnimOnActive() const { return isRunAnimOnActive; }
  void IsRunAnimOnActive(bool on) { isRunAnimOnActive = on; }

  // Operations
  void runAnimAction();                    // starts one pass over the list
  void setAnim(std::string animName);      // plays it at once, skeletal players not looping
  void setAnimLoop(std::string animName);  // the same, skeletal players looping

  // Hooks
  void onEnable() override;   // a pass from the first entry when isRunAnimOnActive
  void onDisable() override;  // stops every pass

 private:
  engine::Sequence pass();
  void play(const std::string& animName, bool loop);
};

// Composes a 2D skin from named skins of the skeleton's data each time it is enabled.
class MixAndMatchSkin : public engine::Component {
  ENGINE_TYPE_METHODS(MixAndMatchSkin, engine::Component)

 public:
  // Fields
  std::string skinName;
  engine::Ref<engine::SkeletonAnimation> skeletalAnimation;
  engine::Ref<engine::SkeletonGraphic> skeletalGraphic;
  std::vector<std::string> listBoneMix;

  // Operations
  void mixAndMatchSkin();  // a new skin of listBoneMix's skins, shown at once

  // Hooks
  void onEnable() override { mixAndMatchSkin(); }

 private:
  void mix(engine::SkeletonAnimation& skeleton);
};

}  // namespace game

/*
 * Turns the animation state and the chosen skin into the pose that is shown. Waking registers with
 * the AnimationSystem and sets the first skin and animation; each update then copies track 0 into
 * the pose. The skin itself reaches the slots by a separate path.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {

void SkeletonAnimation::awake() {
  Engine::current().service<AnimationSystem>().add(*this);
  if (!skeletonData) return;
  if (!initialSkinName.empty())
    setSkin(std::string_view(initialSkinName));
  else if (auto def = skeletonData->findSkin("default"))
    setSkin(std::move(def));
  if (!animationName.empty()) state_.setAnimation(0, animationName, loop);
}

void SkeletonAnimation::update(float deltaTime) {
  state_.update(deltaTime);
  if (auto entry = state_.getCurrent(0)) {
    pose_.animation = entry->animationName;
    pose_.animationTime = entry->animationTime();
  }
}

void SkeletonAnimation::setSkin(std::shared_ptr<Skin> skin) {
  // Looks at the old skin, so it must come before the move: going from skin A to B leaves the
  // slots on A until setSlotsToSetupPose.
  if (!skin_) pose_.slotSkin = skin;
  skin_ = std::move(skin);
}

bool SkeletonAnimation::setSkin(std::string_view name) {
  std::shared_ptr<Skin> s = skeletonData ? skeletonData->findSkin(name) : nullptr;
  if (!s) {
    console::warning(describe() + ": skin '" + std::string(name) + "' not found");
    return false;
  }
  setSkin(std::move(s));
  return true;
}

void SkeletonAnimation::setToSetupPose() {
  pose_.animation.clear();
  pose_.animationTime = 0;
  setSlotsToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
  pose_.slotSkin = skin_;
}

}  // namespace engine

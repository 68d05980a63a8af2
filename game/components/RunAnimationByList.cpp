/*
 * Plays named animations on an animator and two kinds of skeletal player, and composes skins for
 * the skeletal ones. Timed passes and the direct calls all end in play, so they reach the same
 * players. Skin mixing stands apart and finishes within the call.
 */
#include "game/components/RunAnimationByList.h"

#include <memory>

#include "engine/anim/Skin.h"
#include "engine/core/Console.h"

namespace game {

void RunAnimationByList::declareMethods(engine::MethodTable& t) {
  t.add("runAnimAction", &RunAnimationByList::runAnimAction);
  t.add("setAnim", &RunAnimationByList::setAnim);
  t.add("setAnimLoop", &RunAnimationByList::setAnimLoop);
}

void RunAnimationByList::onEnable() {
  if (isRunAnimOnActive) runAnimAction();
}

void RunAnimationByList::onDisable() {
  stopAllSequences();
}

void RunAnimationByList::runAnimAction() {
  // A pass already under way goes on, so a second call runs two passes side by side.
  startSequence(pass());
}

engine::Sequence RunAnimationByList::pass() {
  // By index: the list may be edited between plays.
  for (std::size_t i = 0; i < animationDatas.size(); ++i) {
    // Waits add up: entries with delays of 1 and 2 seconds play about 1 and 3 seconds after the
    // start.
    co_await engine::seconds(animationDatas[i].timeDelay);
    // The list may have shrunk during the wait, so the index is tested again before the entry is
    // read.
    if (i >= animationDatas.size()) break;
    AnimationData entry = animationDatas[i];
    play(entry.animName, entry.isLoop);
  }
  co_await engine::physicsStep();
}

void RunAnimationByList::play(const std::string& animName, bool loop) {
  // The loop flag does not reach the animator; it applies to the skeletal players alone.
  if (engine::Animator* a = animator.get()) a->play(animName);
  for (engine::SkeletonAnimation* s :
       {skeletalAnimation.get(), static_cast<engine::SkeletonAnimation*>(skeletalGraphic.get())})
    if (s) s->state().setAnimation(0, animName, loop);
}

void RunAnimationByList::setAnim(std::string animName) {
  play(animName, false);
}

void RunAnimationByList::setAnimLoop(std::string animName) {
  play(animName, true);
}

void MixAndMatchSkin::declareMethods(engine::MethodTable& t) {
  t.add("mixAndMatchSkin", &MixAndMatchSkin::mixAndMatchSkin);
}

void MixAndMatchSkin::mixAndMatchSkin() {
  for (engine::SkeletonAnimation* s :
       {skeletalAnimation.get(), static_cast<engine::SkeletonAnimation*>(skeletalGraphic.get())})
    if (s) mix(*s);
}

void MixAndMatchSkin::mix(engine::SkeletonAnimation& skeleton) {
  if (!skeleton.skeletonData) {
    engine::console::warning(describe() + ": " + skeleton.describe() +
                             " has no skeleton data to take skins from");
    return;
  }
  // Built anew each time, so parts of an earlier mix do not linger. Names the skeleton data does
  // not know are skipped without a message.
  auto skin = std::make_shared<engine::Skin>(skinName);
  for (const std::string& name : listBoneMix)
    if (auto part = skeleton.skeletonData->findSkin(name)) skin->addSkin(*part);
  skeleton.setSkin(skin);
  // Comes after setSkin so that the slots take their attachments from the new skin.
  skeleton.setSlotsToSetupPose();
  skeleton.update(0.0f);  // shows the new skin now, not at the next frame
}

}  // namespace game

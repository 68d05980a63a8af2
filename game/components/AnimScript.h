#pragma once
// The animation clip driver: a clip table read from the animator's controller, delayed
// plays with a loop flag, a cross-fade and an optional follow-up, and scrubs that jump a
// clip to a time and may freeze it there.
//
// Timing: a delayed play always waits its delay (0 or less: the next frame), so it never
// takes effect within the call; a follow-up waits the first clip's recorded length whatever
// the animator's speed. A scrub without delay takes effect before the call returns.
// Disabling the driver drops every pending play, follow-up and scrub wait.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/persistence/StaticKeyEnum.h"

namespace game {

// Base of the tool drivers; nothing calls its two operations.
class ToolMoveScript : public engine::Component {
  ENGINE_TYPE(ToolMoveScript, engine::Component)

 public:
  virtual void saveData() = 0;
  virtual void spawnSaveData() = 0;
};

// One animation event of a clip: function name, time in seconds, text parameter.
struct AnimClipEvent {
  std::string functionName;
  float time = 0;
  std::string stringParameter;
};

// One row of the clip table.
struct AnimClipEntry {
  std::string name;
  float length = -1;
  std::vector<AnimClipEvent> events;
  std::shared_ptr<engine::AnimationClip> clip;
};

class AnimScript : public ToolMoveScript {
  ENGINE_TYPE(AnimScript, ToolMoveScript)

 public:
  // Fields
  engine::Ref<engine::Animator> mainAnim;  // found on this object or its first child when unset
  std::vector<AnimClipEntry> animationClipDurationList;  // the controller's clips, built once
  std::string animCurrentStatus;  // the state most recently cross-faded to ("" before any)
  int frameProcessCurrent = 0;    // frame of the last scrub: start time x frame rate, truncated
  engine::SequenceHandle delaySetAnimSequence;    // the remembered main delayed play
  engine::SequenceHandle setProcessAnimSequence;  // the running scrub

  // Operations
  // After `delay` game seconds, cross-fades to `nameAnimation`; with `isNextAnim`, the
  // follow-up `nextAnimation` that clip's recorded length later. A main play replaces the
  // remembered main play.
  void setAnim(engine::Animator* animator, bool isMainAnimator, std::string nameAnimation,
               bool loop, float delay, float crossFadeTime, bool isNextAnim,
               std::string nextAnimation, bool loopNextAnimation, float crossFadeTimeNextAnim);
  // Jumps `nameAnimation` to `startTime` (after `delay` when above 0, else during the call);
  // with `isPauseAnim` freezes it, `duration` seconds later when above 0. Replaces the
  // running scrub.
  void setProcessAnim(engine::Animator* animator, bool isMainAnimator, std::string nameAnimation,
                      float delay, float startTime, float crossFadeTime, bool isPauseAnim,
                      float duration);

  // Clip table lookups (the first entry of a name unless said otherwise)
  std::shared_ptr<engine::AnimationClip> getAnimationClipByName(
      std::string_view animationKey) const;
  float getDurationClipByName(std::string_view animationKey) const;  // -1 when absent
  AnimClipEntry getClipByName(std::string_view animationKey) const;  // ("", -1) when absent
  // The first event's time of the first entry of that name that has events; -1 for none.
  float getDurationFirstEventClipByName(std::string_view animationKey) const;
  // Times of every event named like the event key, over every entry of that name, in table
  // and event order. The key enumeration has no members: a value's name is its number.
  std::vector<float> getDurationEventClipByName(
      std::string_view animationKey, StaticKeyEnum::EventAnimationKey eventAnimationKey) const;
  std::vector<AnimClipEvent> getEventClipByName(
      std::string_view animationKey, StaticKeyEnum::EventAnimationKey eventAnimationKey) const;
  // The table's names beginning with `defaultAnim`, each once, in table order.
  std::vector<std::string> getListSameAnim(std::string_view defaultAnim) const;
  void loadAnimClipDuration();  // appends the controller's clips to the table

  void saveData() override {}
  void spawnSaveData() override {}

  // Hooks
  void awake() override;      // finds the animator
  void start() override;      // builds the clip table
  void onDisable() override;  // drops pending plays and scrubs, stops value tweens below

 private:
  engine::Sequence playRoutine(engine::Ref<engine::Animator> animator, std::string nameAnimation,
                               bool loop, float delay, float crossFadeTime, bool isNextAnim,
                               std::string nextAnimation, bool loopNextAnimation,
                               float crossFadeTimeNextAnim);
  engine::Sequence processRoutine(engine::Ref<engine::Animator> animator, bool isMainAnimator,
                                  std::string nameAnimation, float delay, float startTime,
                                  float crossFadeTime, bool isPauseAnim, float duration);
  const AnimClipEntry* find(std::string_view name) const;
  void applyLoop(std::string_view name, bool loop) const;
};

// The driver that the scripted stage steps play characters with.
class CharacterAnimScript : public AnimScript {
  ENGINE_TYPE(CharacterAnimScript, AnimScript)

 public:
  using AnimScript::setAnim;
  // The main play on mainAnim.
  void setAnim(std::string nameAnimation, bool loop, float delay, float crossFadeTime,
               bool isNextAnim, std::string nextAnimation, bool loopNextAnimation,
               float crossFadeTimeNextAnim);
};

}  // namespace game

/*
 * Plays and scrubs animation clips through an Animator, using sequences for the waits. awake()
 * finds the animator and start() copies its controller's clips into a table, which the duration,
 * event and loop lookups depend on; before that they report nothing found. Delayed plays and
 * scrubs each have one remembered handle, which lets a newer request cancel the older one. The two
 * kinds do not cancel each other, but they share the animator's speed: a scrub may set it to zero
 * and the next play sets it back to one.
 */
#include "game/components/AnimScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "engine/tween/Tween.h"

namespace game {

using engine::Animator;
using engine::Ref;

void AnimScript::awake() {
  // An animator assigned beforehand wins, then one on this object, then one on the first child. If
  // none is found mainAnim stays unset and start() builds no table.
  if (mainAnim) return;
  if (Animator* own = getComponent<Animator>()) {
    mainAnim = Ref<Animator>(own);
    return;
  }
  // Only the first child: the model usually sits right under the driver.
  if (gameObject().childCount() > 0)
    if (Animator* a = gameObject().childObject(0)->getComponent<Animator>())
      mainAnim = Ref<Animator>(a);
}

void AnimScript::start() {
  if (mainAnim) loadAnimClipDuration();
}

// Appends without clearing, so a second call doubles the rows; find() still returns the earliest
// of a name. Each row shares the clip object rather than copying it, which is why applyLoop()
// affects the clip itself.
void AnimScript::loadAnimClipDuration() {
  Animator* anim = mainAnim.get();
  if (!anim || !anim->controller) return;
  for (const auto& clip : anim->controller->clips) {
    if (!clip) continue;
    AnimClipEntry entry{clip->name(), clip->length, {}, clip};
    for (const auto& e : clip->events)
      entry.events.push_back({e.functionName, e.time, e.stringParameter()});
    animationClipDurationList.push_back(std::move(entry));
  }
}

void AnimScript::onDisable() {
  engine::tween::stopValues(gameObject(), true);
  // Also ends plays on secondary animators, which have no remembered handle. The two handles are
  // then reset so that no later call tries to stop a dead sequence.
  stopAllSequences();
  delaySetAnimSequence = {};
  setProcessAnimSequence = {};
}

const AnimClipEntry* AnimScript::find(std::string_view name) const {
  for (const auto& e : animationClipDurationList)
    if (e.name == name) return &e;
  return nullptr;
}

// A looping request turns a Once clip into Loop and back; the change stays on the clip.
void AnimScript::applyLoop(std::string_view name, bool loop) const {
  const AnimClipEntry* e = find(name);
  // Names missing from the table are ignored. Only Once and Loop are exchanged; a clip with
  // another wrap mode keeps it.
  if (!e || !e->clip) return;
  if (loop && e->clip->wrapMode == engine::WrapMode::Once)
    e->clip->wrapMode = engine::WrapMode::Loop;
  else if (!loop && e->clip->wrapMode == engine::WrapMode::Loop)
    e->clip->wrapMode = engine::WrapMode::Once;
}

void AnimScript::setAnim(Animator* animator, bool isMainAnimator, std::string nameAnimation,
                         bool loop, float delay, float crossFadeTime, bool isNextAnim,
                         std::string nextAnimation, bool loopNextAnimation,
                         float crossFadeTimeNextAnim) {
  // The older play has to stop first, or its delay would run out later and cross-fade over the new
  // animation. Plays on a secondary animator skip this and may overlap.
  if (isMainAnimator && !delaySetAnimSequence.ended()) stopSequence(delaySetAnimSequence);
  if (isMainAnimator) delaySetAnimSequence = {};
  if (!animator)
    engine::console::warning(describe() + ": no animator to play '" + nameAnimation + "'");
  engine::SequenceHandle h = startSequence(
      playRoutine(Ref<Animator>(animator), std::move(nameAnimation), loop, delay, crossFadeTime,
                  isNextAnim, std::move(nextAnimation), loopNextAnimation, crossFadeTimeNextAnim));
  // A routine that ended at once for lack of an animator is not remembered.
  if (isMainAnimator && !h.ended()) delaySetAnimSequence = h;
}

// Parameters are taken by value because the coroutine outlives the call that started it, and
// references could dangle across a wait. With a delay of 0.5 s and a first clip of 1.2 s, the
// follow-up starts about 1.7 s after the call.
engine::Sequence AnimScript::playRoutine(Ref<Animator> animator, std::string nameAnimation,
                                         bool loop, float delay, float crossFadeTime,
                                         bool isNextAnim, std::string nextAnimation,
                                         bool loopNextAnimation, float crossFadeTimeNextAnim) {
  if (!animator) co_return;
  co_await engine::seconds(delay);
  applyLoop(nameAnimation, loop);
  // A paused scrub leaves the speed at zero, and the cross-fade would stay frozen without this.
  // Any other speed is kept.
  if (animator->speed == 0.0f) animator->speed = 1.0f;
  animator->crossFade(nameAnimation, crossFadeTime, -1, 0.0f);
  animCurrentStatus = nameAnimation;
  if (!isNextAnim) {
    delaySetAnimSequence = {};
    co_return;
  }
  // The recorded length, not the played one: a sped-up animator still waits this long.
  co_await engine::seconds(getDurationClipByName(nameAnimation));
  // When the first clip is not in the table its length reads as -1, so the follow-up comes on the
  // next frame.
  applyLoop(nextAnimation, loopNextAnimation);
  animator->crossFade(nextAnimation, crossFadeTimeNextAnim, -1, 0.0f);
  animCurrentStatus = nextAnimation;
  delaySetAnimSequence = {};
}

void AnimScript::setProcessAnim(Animator* animator, bool isMainAnimator, std::string nameAnimation,
                                float delay, float startTime, float crossFadeTime, bool isPauseAnim,
                                float duration) {
  // There is one scrub at a time across all animators. This happens before the null test, so a
  // request without an animator still cancels the running scrub.
  if (!setProcessAnimSequence.ended()) stopSequence(setProcessAnimSequence);
  setProcessAnimSequence = {};
  if (!animator) {
    engine::console::warning(describe() + ": no animator to scrub '" + nameAnimation + "'");
    return;
  }
  engine::SequenceHandle h = startSequence(
      processRoutine(Ref<Animator>(animator), isMainAnimator, std::move(nameAnimation), delay,
                     startTime, crossFadeTime, isPauseAnim, duration));
  if (!h.ended()) setProcessAnimSequence = h;
}

engine::Sequence AnimScript::processRoutine(Ref<Animator> animator, bool isMainAnimator,
                                            std::string nameAnimation, float delay, float startTime,
                                            float crossFadeTime, bool isPauseAnim, float duration) {
  // Without a delay there is no suspension here, so the jump below happens inside startSequence().
  if (delay > 0) co_await engine::seconds(delay);
  animator->speed = 1.0f;
  std::shared_ptr<engine::AnimationClip> clip = getAnimationClipByName(nameAnimation);
  // An unknown clip ends the scrub, but the speed has already been set to one, so a frozen
  // animator resumes.
  if (!clip) co_return;
  // Starting at 1.25 s in a 30 frames-per-second clip gives 37.5, stored as frame 37.
  frameProcessCurrent = engine::floatToInt(static_cast<double>(startTime * clip->frameRate));
  // The start offset is a fraction of the clip: 1.5 s into a 2 s clip is 0.75.
  animator->crossFade(nameAnimation, crossFadeTime, -1, startTime / clip->length);
  if (isMainAnimator) animCurrentStatus = nameAnimation;
  if (isPauseAnim) {
    // The clip plays on for `duration` before it freezes; at zero or less it freezes at once.
    if (duration > 0) co_await engine::seconds(duration);
    animator->speed = 0.0f;
  }
  // For a scrub with no other wait this is the only suspension, and it keeps the sequence alive
  // long enough for setProcessAnim() to remember it.
  co_await engine::physicsStep();
}

std::shared_ptr<engine::AnimationClip> AnimScript::getAnimationClipByName(
    std::string_view animationKey) const {
  const AnimClipEntry* e = find(animationKey);
  return e ? e->clip : nullptr;
}

float AnimScript::getDurationClipByName(std::string_view animationKey) const {
  const AnimClipEntry* e = find(animationKey);
  return e ? e->length : -1.0f;
}

// Returns a copy of the row, but its `clip` still points to the shared clip.
AnimClipEntry AnimScript::getClipByName(std::string_view animationKey) const {
  const AnimClipEntry* e = find(animationKey);
  return e ? *e : AnimClipEntry{"", -1.0f, {}, nullptr};
}

// Searches past rows of that name without events, unlike find(). The time is that of the first
// event listed, which is the earliest only if the clip lists them in time order.
float AnimScript::getDurationFirstEventClipByName(std::string_view animationKey) const {
  for (const auto& e : animationClipDurationList)
    if (e.name == animationKey && !e.events.empty()) return e.events.front().time;
  return -1.0f;
}

std::vector<AnimClipEvent> AnimScript::getEventClipByName(
    std::string_view animationKey, StaticKeyEnum::EventAnimationKey eventAnimationKey) const {
  // Events are matched by the key's number as text: key value 3 finds events whose function name
  // is "3".
  const std::string eventName = std::to_string(static_cast<int>(eventAnimationKey));
  std::vector<AnimClipEvent> out;
  for (const auto& e : animationClipDurationList)
    if (e.name == animationKey)
      for (const auto& ev : e.events)
        if (ev.functionName == eventName) out.push_back(ev);
  return out;
}

std::vector<float> AnimScript::getDurationEventClipByName(
    std::string_view animationKey, StaticKeyEnum::EventAnimationKey eventAnimationKey) const {
  std::vector<float> out;
  for (const auto& ev : getEventClipByName(animationKey, eventAnimationKey)) out.push_back(ev.time);
  return out;
}

// A plain prefix test: "idle" matches "idle" and "idle_2", but also "idler".
std::vector<std::string> AnimScript::getListSameAnim(std::string_view defaultAnim) const {
  std::vector<std::string> out;
  for (const auto& e : animationClipDurationList)
    if (e.name.starts_with(defaultAnim) && std::find(out.begin(), out.end(), e.name) == out.end())
      out.push_back(e.name);
  return out;
}

void CharacterAnimScript::setAnim(std::string nameAnimation, bool loop, float delay,
                                  float crossFadeTime, bool isNextAnim, std::string nextAnimation,
                                  bool loopNextAnimation, float crossFadeTimeNextAnim) {
  // Passing true makes this the main play, so it replaces a pending one even when mainAnim is
  // unset and only a warning follows.
  AnimScript::setAnim(mainAnim.get(), true, std::move(nameAnimation), loop, delay, crossFadeTime,
                      isNextAnim, std::move(nextAnimation), loopNextAnimation,
                      crossFadeTimeNextAnim);
}

}  // namespace game

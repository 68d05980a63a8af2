#pragma once
// Animator: plays the states of its controller (one per clip, named after it) on one layer.
//
// Timing, all in seconds of animator time (the frame's delta times `speed`):
// - Advanced once a frame at the Animation step with the game delta (the real delta in
//   UnscaledTime mode) while active and enabled; `update(dt)` steps it by hand.
// - play and crossFade take effect during the call: the state, its time and the transition
//   can be read back at once. Events at the start time fire at the next advance (update(0)
//   included).
// - A cross-fade lasts `normalizedTransitionDuration` times the destination's length; both
//   states advance meanwhile, the current state stays the source until it ends. A duration
//   of 0 (or a destination of no length) switches at once.
// - The state's time keeps counting: normalizedTime is time / length, past 1 once a clip
//   has played through (its integer part counts the loops of a looping clip).
// - Events fire when playback crosses their time, once per crossing: a looping clip fires
//   each event once per loop, ping-pong on the way out and back, Once / ClampForever only
//   the first time. A frame that crosses many loops (speed 30) fires every crossing, in
//   time order. Playing backwards (negative speed) fires none. During a cross-fade both
//   states fire theirs, the source up to the end of the transition. A play or cross-fade
//   made by an event handler drops the rest of that advance's events. One event crosses at
//   most 1000 times in one advance (one warning line).
// - An event calls its operation on every component of the object that declares it
//   (disabled ones too) with its argument; when none does, one error line.
// - A disabled animator holds its state and time; enabled again it goes on from there. An
//   object that becomes active again restarts the default state at time 0 (the speed is
//   kept), so a play or cross-fade while the object is inactive is refused with one line.
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"

namespace engine {

enum class AnimatorUpdateMode : std::uint8_t {
  Normal,        // game time: scaled, frozen at time scale 0
  UnscaledTime,  // real time
};

// One event as it fired, for inspection.
struct FiredAnimationEvent {
  std::string state;
  std::string functionName;
  float time = 0;  // its time in the clip
  MethodArg argument;
};

class Animator : public Component {
  ENGINE_TYPE(Animator, Component)

 public:
  // normalizedTime of play: keep the time of a state that is already current, else start at 0.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  // Fields
  std::shared_ptr<AnimatorController> controller;
  float speed = 1;  // multiplies playback and transitions; 0 freezes
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // Playback (layer -1 or 0: there is one layer; an unknown state: one line, no change)
  void play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
  // Over normalizedTransitionDuration x the destination's length, from its offset.
  void crossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  void update(float deltaTime);  // steps by deltaTime x speed now, events included (also disabled)
  using Component::update;       // the per-frame hook (not used: the Animation step drives it)

  // State
  bool hasState(std::string_view state) const;  // the controller has a clip of that name
  const std::string& currentStateName() const;  // "" without one; the source in a transition
  bool isName(std::string_view state) const;    // the current state is that one
  float normalizedTime() const;                 // current time / length (0 without a state)
  float length() const;                         // the current state's length (0 without one)
  float time() const;                           // seconds into the current state
  bool isInTransition() const { return next_ != nullptr; }
  const std::string& nextStateName() const;  // the destination of a transition, else ""
  float nextNormalizedTime() const;          // the destination's normalised time
  const std::string& lastPlayedState() const { return lastPlayed_; }  // last play / cross-fade

  // The events fired most recently (up to kFiredKept), oldest first.
  static constexpr std::size_t kFiredKept = 256;
  const std::deque<FiredAnimationEvent>& firedEvents() const { return fired_; }
  void clearFiredEvents() { fired_.clear(); }

  // Hooks
  void awake() override;
  void start() override;  // a controller set after the wake still gets its default state
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AnimationSystem;
  struct Run;

  void advance(double delta);  // animator time (already times speed)
  void restartDefault();
  bool usable(std::string_view what, std::string_view state, int layer) const;
  void switchTo(std::string_view state, double normalizedTime, double fadeDuration);
  void dispatch(const std::string& state, const AnimationEvent& event);

  std::shared_ptr<Run> current_;
  std::shared_ptr<Run> next_;  // destination of the transition in progress
  double transitionElapsed_ = 0;
  double transitionDuration_ = 0;
  std::string lastPlayed_;
  std::deque<FiredAnimationEvent> fired_;
  std::uint64_t plays_ = 0;       // counts plays, cross-fades and restarts
  bool restartOnEnable_ = false;  // the object went inactive
  LogOnce tooManyCrossings_;
};

}  // namespace engine

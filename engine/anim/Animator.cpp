/*
 * Plays a current state, fades it into a next one on request, and calls clip events by name. play
 * and crossFade vet a request with usable before switchTo starts a run. Each step reaches advance,
 * which gathers the crossed events, moves the clocks, ends a finished transition and only then
 * dispatches. Plays, cross-fades and restarts raise plays_, which is how advance notices that a
 * handler changed the playback.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {

struct Animator::Run {
  std::string state;
  std::shared_ptr<AnimationClip> clip;
  double time = 0;
  bool fresh = true;  // its next advance includes the start time
};

namespace {

// A frame at high speed on a tiny looping clip could cross an event without end.
constexpr long long kMaxCrossings = 1000;

double finiteOr(double v, double fallback) {
  return std::isfinite(v) ? v : fallback;
}

struct Due {
  double at;  // animator time into this advance
  std::string state;
  AnimationEvent event;  // a copy: handlers may edit the clip
};

// Every time an event's clip time is crossed while playback goes from t0 to t1 (t0
// itself only when `inclusive`). Returns false when a crossing count was capped.
bool collectCrossings(const std::string& state, const AnimationClip& clip, double t0, double t1,
                      bool inclusive, std::vector<Due>& out) {
  bool complete = true;
  const double len = clip.length;
  // A span leaves out its start because the span before it already fired events there; only a
  // fresh run has to include it.
  auto after = [&](double tau) { return inclusive ? tau >= t0 : tau > t0; };
  auto emit = [&](double tau, const AnimationEvent& ev) { out.push_back({tau - t0, state, ev}); };
  // Emits each origin + k * period in the span. An event at 0.25 in a looping clip of length 1,
  // stepped from 0.5 to 2.5, starts at k = 1 and fires at 1.25 and 2.25.
  auto periodic = [&](double origin, double period, const AnimationEvent& ev) {
    double k = std::ceil((t0 - origin) / period);  // first crossing, up to rounding
    // Steps past a crossing that lies exactly on an excluded t0. Together with the next line it
    // also corrects a k that rounding left one off, which would repeat or lose an event.
    if (!after(origin + k * period)) k += 1;
    if (after(origin + (k - 1) * period)) k -= 1;
    for (long long n = 0;; ++n, k += 1) {
      double tau = origin + k * period;
      if (tau > t1) break;
      // Tested after the end of the span, so exactly 1000 crossings still count as complete.
      if (n == kMaxCrossings) {
        complete = false;
        break;
      }
      emit(tau, ev);
    }
  };
  // A clip of no length has no period to divide by, so its events all fire once, on the first
  // advance.
  if (!(len > 0)) {
    if (inclusive)
      for (const AnimationEvent& ev : clip.events) emit(t0, ev);
    return true;
  }
  for (const AnimationEvent& ev : clip.events) {
    // An event placed past the end is pulled back to the end and still fires. NaN is replaced
    // first because clamp would let it through.
    const double e = std::clamp(finiteOr(ev.time, 0), 0.0, len);
    switch (clip.wrapMode) {
      case WrapMode::Loop:
        periodic(e, len, ev);
        break;
      case WrapMode::PingPong:
        periodic(e, 2 * len, ev);
        // The way back: an event at 0.5 in a clip of length 2 fires at 0.5 and 3.5 of each 4
        // second cycle. Events at either end are left out, as both passes meet them at the same
        // moment.
        if (e > 0 && e < len) periodic(2 * len - e, 2 * len, ev);
        break;
      case WrapMode::Once:
      case WrapMode::ClampForever:
        // The run's time keeps growing past the length, so the event's time is crossed only once
        // going forward.
        if (after(e) && e <= t1) emit(e, ev);
        break;
    }
  }
  return complete;
}

}  // namespace

void Animator::awake() {
  Engine::current().service<AnimationSystem>().add(*this);
  if (!current_) restartDefault();
}

void Animator::start() {
  if (!current_) restartDefault();
}

void Animator::onEnable() {
  if (restartOnEnable_) restartDefault();
  restartOnEnable_ = false;
}

// Tells an object gone inactive from this component being disabled alone: the first makes onEnable
// restart, the second lets playback go on where it was.
void Animator::onDisable() {
  restartOnEnable_ = !gameObject().activeInHierarchy();
}

// Clears the playback before looking for a state, so a missing controller or clip leaves no
// current state. An empty default name falls back to the first clip that is not null.
void Animator::restartDefault() {
  ++plays_;
  current_.reset();
  next_.reset();
  transitionElapsed_ = transitionDuration_ = 0;
  if (!controller) return;
  std::string name = controller->defaultState;
  if (name.empty())
    for (const auto& c : controller->clips)
      if (c) {
        name = c->name();
        break;
      }
  if (name.empty()) return;
  auto clip = controller->findClip(name);
  if (!clip) {
    console::warning(describe() + ": default state '" + name + "' not found");
    return;
  }
  current_ = std::make_shared<Run>(Run{name, clip, 0, true});
}

bool Animator::usable(std::string_view what, std::string_view state, int layer) const {
  const std::string tail = "; " + std::string(what) + " of '" + std::string(state) + "' ignored";
  if (layer != -1 && layer != 0) {
    console::warning(describe() + ": no layer " + std::to_string(layer) + tail);
    return false;
  }
  if (!gameObject().activeInHierarchy()) {
    console::warning(describe() + ": object is inactive" + tail);
    return false;
  }
  if (!controller) {
    console::warning(describe() + ": no controller" + tail);
    return false;
  }
  if (!controller->findClip(state)) {
    console::warning(describe() + ": state '" + std::string(state) + "' not found");
    return false;
  }
  return true;
}

// Call only after usable has passed: the controller and the found clip are used here without a
// check.
void Animator::switchTo(std::string_view state, double normalizedTime, double fadeDuration) {
  auto clip = controller->findClip(state);
  lastPlayed_ = std::string(state);
  ++plays_;
  auto run = std::make_shared<Run>(Run{lastPlayed_, clip, normalizedTime * clip->length, true});
  // A normalised transition is a fraction of the state being left.
  const double fade = current_ && current_->clip ? fadeDuration * current_->clip->length : 0;
  // A fade requested during a transition replaces the destination and restarts the fade clock,
  // while the current state stays the source.
  if (current_ && fade > 0) {
    next_ = std::move(run);
    transitionElapsed_ = 0;
    transitionDuration_ = fade;
    return;
  }
  current_ = std::move(run);
  next_.reset();
  transitionElapsed_ = transitionDuration_ = 0;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
  if (!usable("play", state, layer)) return;
  // Negative infinity is kKeepTime. A state that is already current keeps its time and only loses
  // its transition; other values that are not finite start it at 0.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (current_ && current_->state == state) {
      lastPlayed_ = std::string(state);
      ++plays_;
      next_.reset();
      transitionElapsed_ = transitionDuration_ = 0;
      return;
    }
    normalizedTime = 0;
  }
  switchTo(state, finiteOr(normalizedTime, 0), 0);
}

void Animator::crossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  if (!usable("cross-fade", state, layer)) return;
  double fade = finiteOr(normalizedTransitionDuration, 0);
  switchTo(state, finiteOr(normalizedTimeOffset, 0), fade > 0 ? fade : 0);
}

void Animator::update(float deltaTime) {
  // A product that is not finite becomes a step of 0, which still fires events waiting at the
  // start time.
  advance(finiteOr(static_cast<double>(deltaTime) * speed, 0));
}

void Animator::advance(double delta) {
  if (!current_ || !std::isfinite(delta)) return;
  std::vector<Due> due;
  bool ends = false;
  double sourceSpan = delta;
  if (next_) {
    const double remaining = transitionDuration_ - transitionElapsed_;
    // With 0.1 seconds of transition left and a step of 0.25, the source gives events for 0.1 and
    // the destination for the full 0.25. The absolute value lets backward playback finish a
    // transition too.
    if (std::fabs(delta) >= remaining) {
      ends = true;
      sourceSpan = std::min(delta, remaining);
    }
  }
  bool complete = true;
  if (delta >= 0) {
    complete &= collectCrossings(current_->state, *current_->clip, current_->time,
                                 current_->time + sourceSpan, current_->fresh, due);
    if (next_)
      complete &= collectCrossings(next_->state, *next_->clip, next_->time, next_->time + delta,
                                   next_->fresh, due);
  }
  if (!complete)
    tooManyCrossings_.warning([&] {
      return describe() + ": an event crossed more than " + std::to_string(kMaxCrossings) +
             " times in one step; the rest are skipped";
    });
  current_->fresh = false;
  current_->time += delta;
  if (next_) {
    next_->fresh = false;
    next_->time += delta;
    transitionElapsed_ += std::fabs(delta);
    if (ends) {
      current_ = std::move(next_);
      next_.reset();
      transitionElapsed_ = transitionDuration_ = 0;
    }
  }
  // Merges the events of both states by time. Being stable, it keeps the source's events ahead of
  // the destination's on a tie.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  // Handlers run last because they may call play and replace current_ and next_; the list holds
  // copies, so it does not depend on either.
  const std::uint64_t plays = plays_;
  for (const Due& d : due) {
    if (plays_ != plays) break;  // a handler played something else
    dispatch(d.state, d.event);
  }
}

void Animator::dispatch(const std::string& state, const AnimationEvent& event) {
  // Recorded before the search for receivers, so an event that nobody handles is in the history
  // too.
  fired_.push_back({state, event.functionName, event.time, event.argument});
  while (fired_.size() > kFiredKept) fired_.pop_front();
  // Receivers are collected before the first call because a handler may add or destroy components.
  // The Refs are checked again just before each call.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : gameObject().components())
    if (c->methods().find(event.functionName)) receivers.emplace_back(c.get());
  if (receivers.empty()) {
    console::error(describe() + ": animation event '" + event.functionName + "' has no receiver");
    return;
  }
  for (const Ref<Component>& r : receivers)
    if (Component* c = r.get()) c->callMethod(event.functionName, event.argument);
}

bool Animator::hasState(std::string_view state) const {
  return controller && controller->findClip(state);
}

const std::string& Animator::currentStateName() const {
  // A static empty string lets the function return a reference when there is no state.
  static const std::string none;
  return current_ ? current_->state : none;
}

bool Animator::isName(std::string_view state) const {
  return current_ && current_->state == state;
}

float Animator::normalizedTime() const {
  // Runs are made only with a clip that was found, so just the length is tested, to avoid dividing
  // by zero.
  if (!current_ || !(current_->clip->length > 0)) return 0;
  return static_cast<float>(current_->time / current_->clip->length);
}

float Animator::length() const {
  return current_ ? current_->clip->length : 0.0f;
}

float Animator::time() const {
  return current_ ? static_cast<float>(current_->time) : 0.0f;
}

const std::string& Animator::nextStateName() const {
  static const std::string none;
  return next_ ? next_->state : none;
}

float Animator::nextNormalizedTime() const {
  if (!next_ || !(next_->clip->length > 0)) return 0;
  return static_cast<float>(next_->time / next_->clip->length);
}

}  // namespace engine

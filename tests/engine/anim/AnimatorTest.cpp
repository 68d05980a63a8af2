#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Receives animation events and notes them.
class EventSink : public Component {
  ENGINE_TYPE_METHODS(EventSink, Component)

 public:
  explicit EventSink(Log* log, std::string label = "") : log_(log), label_(std::move(label)) {}
  void hit() { put("hit"); }
  void say(std::string text) { put("say " + text); }
  void count(int n) { put("count " + std::to_string(n)); }

 private:
  void put(const std::string& what) { log_->push_back(label_ + what); }
  Log* log_;
  std::string label_;
};

void EventSink::declareMethods(MethodTable& t) {
  t.add("Hit", &EventSink::hit);
  t.add("Say", &EventSink::say);
  t.add("Count", &EventSink::count);
}

std::shared_ptr<AnimationClip> clip(const std::string& name, float length, WrapMode wrap,
                                    std::vector<AnimationEvent> events = {}) {
  auto c = std::make_shared<AnimationClip>(name, length);
  c->wrapMode = wrap;
  c->events = std::move(events);
  return c;
}

// An egg template with Idle (1 s loop) as its default state and Open (2 s, once, an
// event at 1 s), instantiated the way scenes build it: the fields are set before it wakes.
struct AnimatorFixture : ::testing::Test {
  World w;
  Log log;
  std::shared_ptr<AnimationClip> idle = clip("Idle", 1, WrapMode::Loop);
  std::shared_ptr<AnimationClip> open = clip("Open", 2, WrapMode::Once, {{1.0f, "Hit", {}}});
  Animator& anim = build();
  SceneObject& obj = anim.gameObject();

  Animator& build() {
    w.engine().templates().define("egg", [this](SceneObject* parent) -> SceneObject& {
      SceneObject& o = SceneObject::create("egg", parent);
      o.addComponent<EventSink>(&log);
      auto& a = o.addComponent<Animator>();
      a.controller = std::make_shared<AnimatorController>("egg", std::vector{idle, open}, "Idle");
      return o;
    });
    return *w.engine().templates().instantiate("egg")->getComponent<Animator>();
  }
};

using AnimatorPlayback = AnimatorFixture;

TEST_F(AnimatorPlayback, CrossFadeLastsAFractionOfTheStateLeftAndStartsAtTheOffset) {
  ASSERT_TRUE(anim.isName("Idle"));
  // Idle lasts 1 s, Open 2 s: a half of the state left is 0.5 s.
  anim.crossFade("Open", 0.5f, -1, 0.25f);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_EQ(anim.nextStateName(), "Open");
  EXPECT_EQ(anim.lastPlayedState(), "Open");
  for (int i = 0; i < 3; ++i) anim.update(0.125f);
  EXPECT_TRUE(anim.isInTransition());
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_FLOAT_EQ(anim.nextNormalizedTime(), (0.5f + 0.375f) / 2);
  anim.update(0.125f);
  EXPECT_FALSE(anim.isInTransition());
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), (0.5f + 0.5f) / 2);
  EXPECT_FLOAT_EQ(anim.length(), 2);

  // Back from Open (2 s): 0.25 of it is again 0.5 s.
  anim.crossFade("Idle", 0.25f);
  for (int i = 0; i < 3; ++i) anim.update(0.125f);
  EXPECT_TRUE(anim.isInTransition());
  anim.update(0.125f);
  EXPECT_TRUE(anim.isName("Idle"));

  // No transition switches during the call; the frame loop advances by game time.
  anim.crossFade("Idle", 0);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_FALSE(anim.isInTransition());
  w.frames(30);
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-4);
  w.time().timeScale = 0;
  w.frames(30);
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-4);
}

TEST_F(AnimatorPlayback, ScrubWithoutDelayHoldsBeforeTheCallReturns) {
  // Cross-fade to a time with no transition, then freeze: readable at once.
  anim.crossFade("Open", 0, -1, 0.5f);
  anim.speed = 0;
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(anim.time(), 1.0f);

  // Play at a normalised time, then update(0): the event at that time fires in the call.
  anim.speed = 1;
  anim.play("Idle");
  anim.play("Open", -1, 0.5f);
  EXPECT_TRUE(log.empty());
  anim.update(0);
  EXPECT_EQ(log, (Log{"hit"}));
  anim.speed = 0;
  w.frames(60);
  EXPECT_EQ(log, (Log{"hit"}));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
}

TEST_F(AnimatorPlayback, SpeedZeroFreezesPlaybackTransitionsAndEvents) {
  anim.crossFade("Open", 0.5f);
  anim.update(0.25f);
  anim.speed = 0;
  w.frames(120);
  EXPECT_TRUE(anim.isInTransition());
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(anim.nextNormalizedTime(), 0.125f);
  EXPECT_TRUE(log.empty());

  anim.speed = 2;  // speed scales the transition too: 0.75 s left take 0.375 s
  anim.update(0.375f);
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 1.0f / 2);
  EXPECT_EQ(log, (Log{"hit"}));
}

TEST_F(AnimatorPlayback, PlayKeepsTheTimeOfTheCurrentStateUnlessAskedForOne) {
  anim.update(0.5f);
  anim.play("Idle");
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
  anim.play("Idle", -1, 0);
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0);
  anim.crossFade("Open", 0.5f);
  anim.play("Open");  // ends the transition at the destination's start
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_FALSE(anim.isInTransition());
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0);
}

TEST_F(AnimatorPlayback, BadRequestsWriteOneLineAndChangeNothing) {
  anim.update(0.25f);
  anim.play("Missing");
  anim.crossFade("Missing", 0.1f);
  anim.play("Open", 3);
  EXPECT_EQ(w.console().count("state 'Missing' not found"), 2);
  EXPECT_EQ(w.console().count("no layer 3"), 1);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
  EXPECT_EQ(anim.lastPlayedState(), "");
}

TEST_F(AnimatorPlayback, DisabledHoldsItsStateAndReactivationRestartsTheDefault) {
  anim.play("Open", -1, 0.25f);
  anim.setEnabled(false);
  w.frames(30);
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
  anim.setEnabled(true);
  w.frames(30);
  EXPECT_TRUE(anim.isName("Open"));
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-4);

  anim.speed = 3;
  obj.setActive(false);
  anim.play("Open");
  EXPECT_EQ(w.console().count("object is inactive; play of 'Open' ignored"), 1);
  obj.setActive(true);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_FLOAT_EQ(anim.normalizedTime(), 0);
  EXPECT_FLOAT_EQ(anim.speed, 3);
}

TEST_F(AnimatorPlayback, AControllerSetAfterTheWakeStartsItsDefaultBeforeTheFirstStep) {
  auto& late = SceneObject::create("late").addComponent<Animator>();
  late.controller = anim.controller;
  EXPECT_EQ(late.currentStateName(), "");
  w.frame();
  EXPECT_TRUE(late.isName("Idle"));
  EXPECT_NEAR(late.time(), 1.0 / 60, 1e-6);
}

TEST_F(AnimatorPlayback, UnscaledModeRunsOnRealTime) {
  anim.updateMode = AnimatorUpdateMode::UnscaledTime;
  w.time().timeScale = 0;
  w.frames(30);
  EXPECT_NEAR(anim.normalizedTime(), 0.5, 1e-4);
}

// Events: how many times an event at 0.25 s of a 1 s clip fires over 2.5 s of playback,
// whether the time comes in small steps or in one step at high speed.
struct CrossingCase {
  WrapMode wrap;
  std::vector<float> expected;  // clip times of the crossings, in order
};

void PrintTo(const CrossingCase& c, std::ostream* os) {
  *os << "wrap mode " << static_cast<int>(c.wrap);
}

class AnimatorEventCrossings : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(AnimatorEventCrossings, FireOncePerCrossingInOrderAtAnyStepSize) {
  const CrossingCase& c = GetParam();
  for (float speed : {1.0f, 30.0f}) {
    World w;
    Log log;
    SceneObject& obj = SceneObject::create("spinner");
    obj.addComponent<EventSink>(&log);
    auto& anim = obj.addComponent<Animator>();
    auto spin = clip("Spin", 1, c.wrap, {{0.25f, "Count", 1}, {0.75f, "Count", 3}});
    anim.controller = std::make_shared<AnimatorController>("spin", std::vector{spin});
    anim.play("Spin", -1, 0);
    anim.speed = speed;
    // 2.5 s of clip time: 20 steps of 0.125 s at speed 1, one step at speed 30.
    const int steps = speed == 1 ? 20 : 1;
    for (int i = 0; i < steps; ++i) anim.update(2.5f / speed / static_cast<float>(steps));
    std::vector<float> times;
    for (const auto& e : anim.firedEvents()) times.push_back(e.time);
    EXPECT_EQ(times, c.expected) << "speed " << speed;
    EXPECT_EQ(log.size(), c.expected.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    WrapModes, AnimatorEventCrossings,
    ::testing::Values(CrossingCase{WrapMode::Once, {0.25f, 0.75f}},
                      CrossingCase{WrapMode::ClampForever, {0.25f, 0.75f}},
                      // 0.25, 0.75, 1.25, 1.75, 2.25
                      CrossingCase{WrapMode::Loop, {0.25f, 0.75f, 0.25f, 0.75f, 0.25f}},
                      // out 0.25, 0.75; back at 1.25 (0.75), 1.75 (0.25); out at 2.25 (0.25)
                      CrossingCase{WrapMode::PingPong, {0.25f, 0.75f, 0.75f, 0.25f, 0.25f}}));

using AnimatorEvents = AnimatorFixture;

TEST_F(AnimatorEvents, SpeedThirtyInTheFrameLoopFiresEachCrossingOnce) {
  // A 0.2 s loop with an event at 0.1 s, at speed 30 for 20 frames (10 s of clip time).
  auto spin = clip("Spin", 0.2f, WrapMode::Loop, {{0.1f, "Hit", {}}});
  anim.controller->clips.push_back(spin);
  anim.play("Spin", -1, 0);
  anim.speed = 30;
  w.frames(20);
  const double played = anim.time();
  EXPECT_NEAR(played, 10.0, 1e-3);
  EXPECT_EQ(log.size(), static_cast<std::size_t>(std::floor((played - 0.1) / 0.2) + 1));

  // A clip played once fires its event once, however far past its end it runs.
  log.clear();
  anim.play("Open", -1, 0);
  w.frames(20);
  EXPECT_EQ(log, (Log{"hit"}));
  EXPECT_GT(anim.normalizedTime(), 1);
}

TEST_F(AnimatorEvents, ReachEveryComponentWithTheOperationWithItsArgument) {
  obj.addComponent<EventSink>(&log, "second ");
  auto talk = clip("Talk", 1, WrapMode::Once,
                   {{0.0f, "Say", std::string("hello")}, {0.5f, "Count", 7}, {0.5f, "Nobody", {}}});
  anim.controller->clips.push_back(talk);
  anim.play("Talk");
  w.frames(1);
  EXPECT_EQ(log, (Log{"say hello", "second say hello"}));
  anim.update(0.5f);
  EXPECT_EQ(log, (Log{"say hello", "second say hello", "count 7", "second count 7"}));
  EXPECT_EQ(w.console().count("animation event 'Nobody' has no receiver"), 1);
  ASSERT_EQ(anim.firedEvents().size(), 3u);
  EXPECT_EQ(anim.firedEvents()[0].state, "Talk");
  EXPECT_EQ(talk->events[0].stringParameter(), "hello");
}

TEST_F(AnimatorEvents, BothStatesFireDuringACrossFadeTheSourceUntilItEnds) {
  // Idle (1 s) loops with events at 0.5 and 0.625; Open has one at 1.0. Fade over 0.5 x 1 s.
  idle->events = {{0.5f, "Say", std::string("idle")}, {0.625f, "Say", std::string("late")}};
  anim.crossFade("Open", 0.5f, -1, 0.375f);  // Open starts at 0.75 s
  anim.update(0.25f);                        // Open reaches 1.0 first, Idle 0.25
  EXPECT_EQ(log, (Log{"hit"}));
  anim.update(0.5f);  // the fade ends as Idle reaches 0.5: its later event is not reached
  EXPECT_EQ(log, (Log{"hit", "say idle"}));
  EXPECT_TRUE(anim.isName("Open"));
  anim.update(1.0f);
  EXPECT_EQ(log, (Log{"hit", "say idle"}));
}

// Plays Idle from its event: the rest of that step's events belong to what was replaced.
class Switcher : public Component {
  ENGINE_TYPE_METHODS(Switcher, Component)

 public:
  void toIdle() { getComponent<Animator>()->play("Idle", -1, 0); }
};

void Switcher::declareMethods(MethodTable& t) {
  t.add("ToIdle", &Switcher::toIdle);
}

TEST_F(AnimatorEvents, APlayFromAnEventDropsTheRestOfTheStep) {
  obj.addComponent<Switcher>();
  open->events = {{0.5f, "ToIdle", {}}, {1.0f, "Hit", {}}};
  anim.play("Open", -1, 0);
  anim.update(1.5f);
  EXPECT_TRUE(anim.isName("Idle"));
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing

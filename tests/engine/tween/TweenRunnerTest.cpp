/*
 * Checks the timing, looping, stopping and replacing of tweens by stepping a World frame by frame
 * and comparing positions and a log of callbacks. Tweens are started through the free functions in
 * the tween namespace and advance when the world runs a frame. The fixture's log marks each event
 * with its frame number, so a tween that starts or ends one frame off fails. Handles, and queries
 * by object, tell whether a tween is still pending or running.
 */
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/tween/Tween.h"
#include "support/World.h"

namespace engine::testing {
namespace {

// Frames of 1/60 s: a 0.5 s run is 30 frames.
struct Tweens : ::testing::Test {
  World w;
  // Declared after the world because members are built in that order, and objects need a world to
  // be created in.
  SceneObject& box = SceneObject::create("box");
  std::vector<std::string> log;

  std::int64_t frame() { return w.time().frameCount; }
  // Settings whose callbacks log "<tag>:<event>@<frame>" (updates are not logged).
  TweenSettings logged(TweenSettings s, const std::string& tag) {
    // The tag is copied into the callbacks, since they run long after this call has returned; the
    // fixture itself outlives them.
    s.onStart = [this, tag] { log.push_back(tag + ":start@" + std::to_string(frame())); };
    s.onComplete = [this, tag] { log.push_back(tag + ":complete@" + std::to_string(frame())); };
    return s;
  }
  float x() { return box.transform().position().x; }
};

TEST_F(Tweens, DelayThenTimeWithFrameStepping) {
  // 0.25 s is 15 frames and 0.5 s is 30, so the tween starts at frame 15 and completes at frame
  // 45.
  TweenHandle h = tween::moveTo(box, {10, 0, 0}, logged({.time = 0.5f, .delay = 0.25f}, "m"));
  EXPECT_TRUE(tween::isTweening(box));  // waiting in its delay counts
  w.frames(14);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(x(), 0.0f);
  w.frame();  // 0.25 s: starts, at the start value
  EXPECT_EQ(log, (std::vector<std::string>{"m:start@15"}));
  EXPECT_FLOAT_EQ(x(), 0.0f);
  w.frames(15);
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  w.frames(14);
  // One frame short of the end, x is about 9.67 and the tween is not done.
  EXPECT_FALSE(h.isDone());
  EXPECT_LT(x(), 10.0f);
  w.frame();
  EXPECT_FLOAT_EQ(x(), 10.0f);
  w.frames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"m:start@15", "m:complete@45"}));
  EXPECT_TRUE(h.isDone());
  EXPECT_FALSE(tween::isTweening(box));
}

TEST_F(Tweens, TweenMadeDuringAFrameStepsFromTheNextOne) {
  TweenSettings first = logged({.time = 2.0f / 60.0f}, "a");
  // Keeps the logging callback, which the next assignment replaces, so that it can still be
  // called.
  auto done = first.onComplete;
  first.onComplete = [&, done] {
    done();
    tween::moveTo(box, {0, 0, 0}, logged({.time = 2.0f / 60.0f}, "b"));
  };
  tween::moveTo(box, {10, 0, 0}, first);
  w.frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:start@1", "a:complete@2"}));
  // The second tween exists by now but has not moved the box; stepped in the frame that made it,
  // it would already be at 5.
  EXPECT_FLOAT_EQ(x(), 10.0f);
  w.frame();
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  w.frame();
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_EQ(log.back(), "b:complete@4");
}

TEST(TweenLoops, TypesWithCounts) {
  struct Row {
    const char* name;
    LoopType loop;
    int count;
    std::vector<std::pair<int, float>> xAtFrame;  // frame -> x
    int completeFrame;                            // -1: never
  };
  // One pass is 0.5 s, or 30 frames, and the count is in passes: ping-pong twice is out and back,
  // ending at 0 in frame 60. A repeat jumps back to 0 between passes, as at frame 30, but stays at
  // 10 after its last.
  const Row rows[] = {
      {"ping-pong twice returns", LoopType::PingPong, 2, {{15, 5}, {30, 10}, {45, 5}, {60, 0}}, 60},
      {"ping-pong three times", LoopType::PingPong, 3, {{45, 5}, {75, 5}, {90, 10}}, 90},
      {"repeat three times", LoopType::Loop, 3, {{15, 5}, {30, 0}, {45, 5}, {75, 5}, {90, 10}}, 90},
      {"repeat forever", LoopType::Loop, -1, {{15, 5}, {615, 5}}, -1},
      {"ping-pong forever", LoopType::PingPong, -1, {{30, 10}, {600, 0}}, -1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    World world;
    SceneObject& o = SceneObject::create("o");
    int completions = 0;
    // Matches the table's value for a loop that does not complete, so both kinds share one check.
    std::int64_t completedAt = -1;
    tween::moveTo(o, {10, 0, 0},
                  {.time = 0.5f, .loop = r.loop, .loopCount = r.count, .onComplete = [&] {
                     ++completions;
                     completedAt = world.engine().time().frameCount;
                   }});
    int at = 0;
    // Frames must rise within a row, because the world is stepped by the difference.
    for (auto [f, expected] : r.xAtFrame) {
      world.frames(f - at);
      at = f;
      EXPECT_NEAR(o.transform().position().x, expected, 1e-3f) << "frame " << f;
    }
    // Runs well past the end to catch a second completion.
    world.frames(120);
    EXPECT_EQ(completions, r.completeFrame < 0 ? 0 : 1);
    EXPECT_EQ(completedAt, r.completeFrame);
    EXPECT_EQ(tween::isTweening(o), r.completeFrame < 0);
  }
}

TEST_F(Tweens, RealTimeRunsAtTimeScaleZeroWhileGameTimeStalls) {
  SceneObject& other = SceneObject::create("other");
  tween::moveTo(box, {10, 0, 0}, logged({.time = 0.5f, .useRealTime = true}, "real"));
  tween::moveTo(other, {10, 0, 0}, logged({.time = 0.5f, .delay = 0.1f}, "game"));
  w.time().timeScale = 0;
  w.frames(30);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_FLOAT_EQ(other.transform().position().x, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"real:start@1", "real:complete@30"}));
  // Each frame is now 1/30 s of game time, and the 0.1 s delay plus 0.5 s run take 18 of them: 30
  // + 18 = 48.
  w.time().timeScale = 2;  // twice as fast: 0.6 s of game time in 18 frames
  w.frames(18);
  EXPECT_FLOAT_EQ(other.transform().position().x, 10.0f);
  EXPECT_EQ(log.back(), "game:complete@48");
}

TEST_F(Tweens, StopWithoutCompletingLeavesValuesAndFiresNothing) {
  TweenHandle h = tween::moveTo(box, {10, 0, 0}, logged({.time = 0.5f}, "m"));
  w.frames(15);
  tween::stop(box);
  EXPECT_FALSE(tween::isTweening(box));
  // A stopped tween counts as done although its completion callback did not run.
  EXPECT_TRUE(h.isDone());
  w.frames(30);
  // Halfway when stopped, and left there.
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  EXPECT_EQ(log, (std::vector<std::string>{"m:start@1"}));
}

TEST_F(Tweens, CompleteJumpsToTheEndAndFiresOnce) {
  SceneObject& delayed = SceneObject::create("delayed");
  SceneObject& looping = SceneObject::create("looping");
  tween::moveTo(box, {10, 0, 0}, logged({.time = 0.5f}, "m"));
  tween::scaleTo(delayed, {3, 3, 3}, logged({.time = 0.5f, .delay = 5.0f}, "d"));
  tween::moveTo(looping, {0, 4, 0}, logged({.time = 0.5f, .loop = LoopType::Loop}, "l"));
  w.frames(15);
  log.clear();
  tween::complete(box);
  tween::complete(delayed);
  tween::complete(looping);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(delayed.transform().localScale, Vector3(3, 3, 3));
  EXPECT_FLOAT_EQ(looping.transform().position().y, 4.0f);
  // A tween still in its delay starts before it completes.
  EXPECT_EQ(log, (std::vector<std::string>{"m:complete@15", "d:start@15", "d:complete@15",
                                           "l:complete@15"}));
  // Nothing is left to complete, so no callback may fire again.
  tween::complete(box);
  w.frames(60);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Tweens, StopAndCompleteReachChildrenOnlyWhenAsked) {
  SceneObject& child = SceneObject::create("child", &box);
  SceneObject& grandchild = SceneObject::create("grandchild", &child);
  for (SceneObject* o : {&box, &child, &grandchild})
    tween::scaleTo(*o, {2, 2, 2}, logged({.time = 0.5f}, o->name()));
  w.frame();
  log.clear();
  // Without the flag the children keep their tweens; with it, the calls below reach the grandchild
  // too.
  tween::complete(box);
  EXPECT_EQ(log, (std::vector<std::string>{"box:complete@1"}));
  EXPECT_TRUE(tween::isTweening(child));
  tween::stop(box, true);
  EXPECT_FALSE(tween::isTweening(child));
  EXPECT_FALSE(tween::isTweening(grandchild));
  w.frames(60);
  EXPECT_EQ(log.size(), 1u);

  for (SceneObject* o : {&child, &grandchild})
    tween::scaleTo(*o, {4, 4, 4}, logged({.time = 0.5f}, o->name()));
  // The box has no tween of its own now, but its descendants are still reached. Frame 1 plus 60
  // more gives 61.
  tween::complete(box, true);
  EXPECT_EQ(grandchild.transform().localScale, Vector3(4, 4, 4));
  EXPECT_EQ(log.back(), "grandchild:complete@61");
}

TEST_F(Tweens, StopValuesLeavesTransformTweensRunning) {
  SceneObject& child = SceneObject::create("child", &box);
  TweenHandle move = tween::moveTo(box, {10, 0, 0}, {.time = 0.5f});
  // The setter does nothing, as only the running state matters here.
  TweenHandle own = tween::value(box, 0.0f, 1.0f, [](float) {}, {.time = 0.5f});
  TweenHandle below = tween::value(child, 0.0f, 1.0f, [](float) {}, {.time = 0.5f});
  tween::stopValues(box);
  EXPECT_TRUE(own.isDone());
  EXPECT_FALSE(below.isDone());
  tween::stopValues(box, true);
  EXPECT_TRUE(below.isDone());
  EXPECT_FALSE(move.isDone());
  w.frames(30);
  EXPECT_FLOAT_EQ(x(), 10.0f);
}

TEST_F(Tweens, StopByHandleEndsOnlyThatTween) {
  TweenHandle move = tween::moveTo(box, {10, 0, 0}, {.time = 0.5f});
  TweenHandle scale = tween::scaleTo(box, {2, 2, 2}, {.time = 0.5f});
  w.frames(15);
  // True means that this call ended a running tween; a tween already stopped and an empty handle
  // both give false.
  EXPECT_TRUE(tween::stop(move));
  EXPECT_FALSE(tween::stop(move));
  EXPECT_FALSE(tween::stop(TweenHandle{}));
  w.frames(15);
  EXPECT_NEAR(x(), 5.0f, 1e-4f);
  EXPECT_EQ(box.transform().localScale, Vector3(2, 2, 2));
  EXPECT_TRUE(scale.isDone());
}

TEST_F(Tweens, DestroyedObjectEndsItsTweensSilently) {
  SceneObject& child = SceneObject::create("child", &box);
  int calls = 0;
  TweenSettings s{.time = 0.5f, .onUpdate = [&] { ++calls; }, .onComplete = [&] { ++calls; }};
  TweenHandle own = tween::moveTo(box, {10, 0, 0}, s);
  TweenHandle childs = tween::rotateBy(child, {0, 90, 0}, s);
  // Still in its delay when the box goes. It would start at frame 60, within the 70 frames run, so
  // a leftover would be counted.
  TweenHandle later =
      tween::scaleTo(child, {2, 2, 2}, {.delay = 1.0f, .onStart = [&] { ++calls; }});
  w.frames(10);
  destroy(box);
  // Updates before the destruction are expected; from here on none may come.
  calls = 0;
  w.frames(60);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(own.isDone());
  EXPECT_TRUE(childs.isDone());
  EXPECT_TRUE(later.isDone());
  EXPECT_TRUE(w.console().lines().empty());
  // The runner must let go of the tweens, not just skip them.
  EXPECT_EQ(w.engine().service<TweenRunner>().size(), 0u);
}

TEST_F(Tweens, InactiveObjectKeepsTweening) {
  tween::moveTo(box, {10, 0, 0}, logged({.time = 0.5f}, "m"));
  w.frame();
  box.setActive(false);
  // With the first frame this makes 30, the full run, so being inactive costs no time.
  w.frames(29);
  EXPECT_FLOAT_EQ(x(), 10.0f);
  EXPECT_EQ(log.back(), "m:complete@30");
}

TEST_F(Tweens, NewerTweenOfAPropertyReplacesTheOlderWhenItStarts) {
  tween::moveTo(box, {10, 0, 0}, logged({.time = 1.0f}, "old"));
  tween::scaleTo(box, {2, 2, 2}, logged({.time = 1.0f}, "scale"));
  w.frames(30);
  // Moves y alone, yet it replaces the older move on all axes, because both drive the position.
  // The scale tween is another property and runs to its end at frame 60.
  tween::moveAxisTo(box, Axis::Y, 5, logged({.time = 0.5f, .delay = 0.25f}, "new"));
  w.frames(14);
  // Frame 44 of 60: 10 * 44 / 60 is 7.333.
  EXPECT_NEAR(x(), 7.333f, 1e-2f);  // the old one still runs during the delay
  w.frames(31);
  // The new tween started at frame 45, where x was 10 * 45 / 60. The replaced one ends without a
  // completion in the log.
  EXPECT_NEAR(x(), 7.5f, 1e-3f);  // stopped where the new one started
  EXPECT_FLOAT_EQ(box.transform().position().y, 5.0f);
  w.frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"old:start@1", "scale:start@1", "new:start@45",
                                           "scale:complete@60", "new:complete@75"}));
}

TEST_F(Tweens, ThrowingCallbackEndsTheTweenWithOneErrorLine) {
  int updates = 0;
  tween::moveTo(box, {10, 0, 0}, {.time = 0.5f, .onUpdate = [&] {
                                    if (++updates == 3) throw MissingReferenceError();
                                  }});
  // Runs on for 27 frames after the throw, so a tween left alive would update and log again.
  w.frames(30);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(w.console().count(LogLevel::Error, "tween on box"), 1);
  EXPECT_FALSE(tween::isTweening(box));
}

TEST_F(Tweens, BadTimeIsAWarningAndJumpsToTheEnd) {
  tween::moveTo(box, {10, 0, 0}, logged({.time = std::nanf(""), .delay = -1.0f}, "m"));
  // The warning comes from making the tween, before a frame has run.
  EXPECT_EQ(w.console().count(LogLevel::Warning, "time is not a number"), 1);
  w.frame();
  EXPECT_FLOAT_EQ(x(), 10.0f);
  // The run and the negative delay both count as nothing, so start and completion fall in the
  // first frame, with both callbacks.
  EXPECT_EQ(log, (std::vector<std::string>{"m:start@1", "m:complete@1"}));
}

TEST_F(Tweens, SequenceAwaitsAHandle) {
  auto& host = box.addComponent<Component>();
  TweenHandle h = tween::moveTo(box, {10, 0, 0}, {.time = 0.5f});
  // The handle and the fixture are passed as parameters, not captured: a coroutine copies its
  // parameters into its own frame, while captures live in the lambda object, which is gone after
  // this statement.
  host.startSequence([](TweenHandle handle, Tweens* f) -> Sequence {
    co_await handle;
    f->log.push_back("resumed@" + std::to_string(f->frame()) +
                     " x=" + std::to_string(static_cast<int>(f->x())));
  }(h, this));
  // The move completes at frame 30; one more frame lets the sequence resume.
  w.frames(31);
  // Sequences resume before tweens advance: the frame after the one that completed it.
  EXPECT_EQ(log, (std::vector<std::string>{"resumed@31 x=10"}));
}

}  // namespace
}  // namespace engine::testing

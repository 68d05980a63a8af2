/*
 * Drives coroutine sequences, physics steps and calls by name through a World, frame by frame, and
 * compares what they log. A sequence runs on its component as far as its first wait inside
 * startSequence, and later frames resume it. The fixture's mark adds the frame number to each
 * entry, so the expected logs check both order and timing. Stopping, disabling, deactivating or
 * destroying the owner ends its sequences, while calls by name outlast deactivation.
 */
#include "engine/core/Sequence.h"

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Scheduler.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

struct Fixture : ::testing::Test {
  // Declared before host, since members are built in order and the object needs a running engine.
  World w;
  std::vector<std::string> log;
  Component& host = SceneObject::create("host").addComponent<Component>();
  void mark(const std::string& s) { log.push_back(s + "@" + std::to_string(w.time().frameCount)); }
};

using SequenceWaits = Fixture;

TEST_F(SequenceWaits, RunsToFirstWaitAndZeroWaitMeansNextFrame) {
  // The lambda takes the fixture as a parameter and captures nothing. Parameters are copied into
  // the coroutine's frame, whereas captures would stay in the lambda temporary, which is gone by
  // the time a wait resumes.
  host.startSequence([](Fixture* f) -> Sequence {
    f->mark("a");
    co_await seconds(0);
    f->mark("b");
    co_await nextFrame();
    f->mark("c");
    co_await seconds(0.5);  // 30 frames of 1/60
    f->mark("d");
  }(this));
  EXPECT_EQ(log, (Log{"a@0"}));
  w.frames(32);
  EXPECT_EQ(log, (Log{"a@0", "b@1", "c@2", "d@32"}));
}

TEST_F(SequenceWaits, TimeScaleZeroStallsGameTimeButNotRealTime) {
  host.startSequence([](Fixture* f) -> Sequence {
    co_await seconds(0.1);
    f->mark("game");
  }(this));
  host.startSequence([](Fixture* f) -> Sequence {
    co_await realSeconds(0.1);
    f->mark("real");
  }(this));
  host.startSequence([](Fixture* f) -> Sequence {
    co_await physicsStep();
    f->mark("physics");
  }(this));
  w.time().timeScale = 0;
  w.frames(20);
  // 0.1 s is six frames of 1/60, so the real wait ends in frame 6 while the other two stand still.
  EXPECT_EQ(log, (Log{"real@6"}));
  w.time().timeScale = 1;
  w.frames(7);  // frame 21 is shorter than a physics step
  // Frames 21 and 22 add up to 0.033 s, enough for one step of 0.02. The game wait needs six
  // scaled frames after frame 20, hence 26.
  EXPECT_EQ(log, (Log{"real@6", "physics@22", "game@26"}));
}

TEST_F(SequenceWaits, SameDueResumesInOrderScheduled) {
  for (int i = 0; i < 4; ++i)
    host.startSequence([](Fixture* f, int i) -> Sequence {
      co_await seconds(0.25);
      f->log.push_back(std::to_string(i));
    }(this, i));
  // 0.25 s is 15 frames, so 16 frames pass the due time that all four share.
  w.frames(16);
  EXPECT_EQ(log, (Log{"0", "1", "2", "3"}));
}

TEST_F(SequenceWaits, UntilPassesAtOnceWhenTrueAndAwaitsNestedAndStarted) {
  bool flag = true;
  host.startSequence([](Fixture* f, bool* flag) -> Sequence {
    co_await until([flag] { return *flag; });
    f->mark("at once");
    *flag = false;
    // The child starts within the parent's step, and the parent goes on in the same frame in which
    // the child ends.
    co_await [](Fixture* f) -> Sequence {
      f->mark("child");
      co_await nextFrame();
      f->mark("child done");
    }(f);
    f->mark("after child");
    co_await until([flag] { return *flag; });
    f->mark("flag");
  }(this, &flag));
  w.frames(3);
  flag = true;
  w.frame();
  EXPECT_EQ(log, (Log{"at once@0", "child@0", "child done@1", "after child@1", "flag@4"}));

  log.clear();
  SequenceHandle inner = host.startSequence([]() -> Sequence { co_await seconds(0.1); }());
  host.startSequence([](Fixture* f, SequenceHandle h) -> Sequence {
    co_await h;
    f->mark("inner ended");
  }(this, inner));
  w.frames(8);
  EXPECT_TRUE(inner.ended());
  EXPECT_EQ(log, (Log{"inner ended@11"}));
}

// Holds a string (a non-trivial destructor) and counts its destructions.
struct Probe {
  static inline int alive = 0;
  std::string text = std::string(64, 'x');
  Probe() { ++alive; }
  Probe(const Probe& o) : text(o.text) { ++alive; }
  ~Probe() { --alive; }
  // Never done, so a sequence awaiting a Probe waits until it is stopped.
  bool isDone() const { return false; }
};

TEST_F(SequenceWaits, StoppingFreesTemporariesOnceAndNothingAfterTheWaitRuns) {
  auto forever = [](Fixture* f) -> Sequence {
    co_await Probe{};
    f->mark("never");
  };
  auto nested = [](Fixture* f, auto inner) -> Sequence {
    co_await inner(f);
    f->mark("never");
  };
  SequenceHandle a = host.startSequence(forever(this));
  SequenceHandle b = host.startSequence(nested(this, forever));
  w.frames(2);
  // Two equal sequences are waiting. The share of each is measured because the number of copies a
  // wait keeps is not fixed here.
  const int perSequence = Probe::alive / 2;
  ASSERT_GT(perSequence, 0);
  host.stopSequence(a);
  EXPECT_TRUE(a.ended());
  EXPECT_EQ(Probe::alive, perSequence);
  host.stopSequence(a);  // no-op once ended
  host.gameObject().setActive(false);
  EXPECT_TRUE(b.ended());
  // Exactly zero: a leaked Probe would leave the count above it, and one destroyed twice would
  // push it below.
  EXPECT_EQ(Probe::alive, 0);
  w.frames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(SequenceWaits, OwnedByTheComponentItIsStartedOn) {
  auto& other = SceneObject::create("other").addComponent<Component>();
  auto loop = [](Fixture* f, std::string name) -> Sequence {
    for (;;) {
      co_await nextFrame();
      f->log.push_back(name);
    }
  };
  SequenceHandle onOther = other.startSequence(loop(this, "other"));
  SequenceHandle onHost = host.startSequence(loop(this, "host"));
  host.setEnabled(false);
  EXPECT_TRUE(onHost.ended());
  EXPECT_FALSE(onOther.ended());
  // Destruction waits for the end of the frame, so the loop still resumes once and logs "other"
  // before it ends.
  destroy(other.gameObject());
  w.frame();
  EXPECT_TRUE(onOther.ended());
  EXPECT_EQ(log, (Log{"other"}));

  // Starting on an inactive object is refused with an error line.
  host.gameObject().setActive(false);
  EXPECT_TRUE(host.startSequence(loop(this, "x")).ended());
  EXPECT_EQ(w.console().count(LogLevel::Error, "because the game object 'host' is inactive"), 1);
}

TEST_F(SequenceWaits, SelfStopFinishesTheCurrentStepAndMissingReferenceEndsWithOneLine) {
  SequenceHandle self;
  self = host.startSequence([](Fixture* f, SequenceHandle* self) -> Sequence {
    // This wait is needed before the stop: until startSequence returns, self has not been assigned
    // and is still an empty handle.
    co_await nextFrame();
    f->host.stopSequence(*self);
    f->mark("rest of step");
    co_await nextFrame();
    f->mark("never");
  }(this, &self));
  w.frames(3);
  EXPECT_TRUE(self.ended());
  EXPECT_EQ(log, (Log{"rest of step@1"}));

  Ref<SceneObject> missing;
  SequenceHandle broken = host.startSequence([](Ref<SceneObject> r) -> Sequence {
    co_await nextFrame();
    // Following the empty reference ends only this sequence, with an error line that names its
    // object and component.
    r->setActive(false);
  }(missing));
  w.frames(2);
  EXPECT_TRUE(broken.ended());
  EXPECT_EQ(w.console().count(LogLevel::Error,
                              "host (Component): sequence ended: a referenced object is missing"),
            1);
}

TEST(FrameLoop, PhysicsStepsComeFromScaledTimeAndSeeThisFramesPresses) {
  struct Stepper : Component {
    std::vector<bool> pressedInStep;
    void fixedUpdate() override {
      pressedInStep.push_back(Engine::current().input().pointerPressedThisFrame());
    }
  };
  World w;
  auto& s = SceneObject::create("s").addComponent<Stepper>();
  w.frame(0.02);  // one step (before start), then start
  EXPECT_TRUE(s.pressedInStep.empty());
  w.frame(0.01);  // shorter than a step: none
  EXPECT_TRUE(s.pressedInStep.empty());
  w.engine().input().pointerDown({5, 5});
  w.frame(0.05);  // 0.06 accumulated: three steps, all seeing the press
  EXPECT_EQ(s.pressedInStep, (std::vector<bool>{true, true, true}));
  w.frame(0.02);
  // The press counts for one frame only, so the next frame's step no longer sees it.
  EXPECT_EQ(s.pressedInStep.back(), false);
  w.time().timeScale = 0;
  s.pressedInStep.clear();
  w.frames(10);
  EXPECT_TRUE(s.pressedInStep.empty());
  w.time().timeScale = 1;
  w.frame(10.0);  // a long frame feeds at most 1/3 s
  // 1/3 s holds 16 whole steps of 0.02, which make 0.32 s; the rest is too short for a 17th.
  EXPECT_EQ(s.pressedInStep.size(), 16u);
}

TEST(Invoke, ScheduledCallsByName) {
  World w;
  auto log = makeLog();
  auto& r = SceneObject::create("r").addComponent<Recorder>(log, "r");
  w.frame();
  log->clear();
  r.invoke("ping", 0);
  EXPECT_TRUE(r.isInvoking("ping"));
  EXPECT_TRUE(log->empty());
  w.frame();
  EXPECT_EQ(*log, (Log{"r:ping"}));
  EXPECT_FALSE(r.isInvoking());

  log->clear();
  r.invoke("ping", 0.1f);
  r.invoke("ping", 0.1f);
  r.invoke("ping", 0.2f);
  // Cancelling a name that is not scheduled leaves the three pings alone.
  r.cancelInvoke("nothing");
  r.gameObject().setActive(false);  // survives deactivation
  w.time().timeScale = 0;
  w.frames(30);
  EXPECT_EQ(log->size(), 1u);  // the disable
  w.time().timeScale = 1;
  // Seven frames are about 0.117 s: past the two calls due at 0.1 but short of the one at 0.2,
  // which is then cancelled.
  w.frames(7);
  EXPECT_EQ(*log, (Log{"r:disable", "r:ping", "r:ping"}));
  r.cancelInvoke("ping");
  w.frames(10);
  EXPECT_EQ(log->size(), 3u);

  r.invoke("missing", 0);
  // An unknown name is reported by invoke itself, before any frame runs.
  EXPECT_EQ(w.console().count(LogLevel::Error, "r (Recorder): no operation named 'missing'"), 1);
  EXPECT_TRUE(r.callMethod("pingWith", 7));
  EXPECT_EQ(log->back(), "r:ping7");

  r.invoke("ping", 0.5f);
  destroy(r);
  // 40 frames go past the 30 that the ping needed, so a call that outlived its component would
  // show up after "r:destroy".
  w.frames(40);
  EXPECT_EQ(log->back(), "r:destroy");
  EXPECT_EQ(w.engine().scheduler().pendingInvokes(), 0u);
}

}  // namespace
}  // namespace engine::testing

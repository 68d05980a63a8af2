/*
 * Checks components that fire events or flip a scale when enabled, disabled or called, at once or
 * after a delay. The fixture's relay object starts inactive, so a test can fill in the fields
 * before activation triggers anything. Handlers made by note() write their name and frame number
 * to a log, which gives both order and timing. A second is 60 frames here.
 */
#include "game/components/InvokeEventByTime.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/shell/UIController.h"
#include "support/Recorder.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

struct Relays : ::testing::Test {
  World w;
  std::vector<std::string> log;
  SceneObject& obj = SceneObject::create("relay");

  void SetUp() override { obj.setActive(false); }
  // The handler keeps its own copy of the text but points back to the fixture, so it must not run
  // after the test ends.
  engine::EventList<> note(std::string what) {
    engine::EventList<> e;
    e.add([this, what] { log.push_back(what + "@" + std::to_string(w.time().frameCount)); });
    return e;
  }
};

TEST_F(Relays, FlipWaitsAndDisablingCancelsIt) {
  SceneObject& model = SceneObject::create("model");
  auto& flip = obj.addComponent<FlipEventByTime>();
  flip.target = &model.transform();
  flip.localScaleValue = {-1, 1, 1};
  flip.timeDelay = 1;
  obj.setActive(true);
  w.frames(30);
  obj.setActive(false);  // cancelled
  // 30 + 60 = 90 frames have passed since the first enable, so a wait of 60 that had survived
  // would have flipped the model by now.
  w.frames(60);
  EXPECT_EQ(model.transform().localScale, engine::Vector3(1));
  obj.setActive(true);  // a fresh wait
  w.frames(59);
  EXPECT_EQ(model.transform().localScale, engine::Vector3(1));
  w.frame();
  EXPECT_EQ(model.transform().localScale, engine::Vector3(-1, 1, 1));

  // Off on enable: only onFlip flips.
  model.transform().localScale = engine::Vector3(1);
  flip.isRunOnActive = false;
  obj.setActive(false);
  obj.setActive(true);
  w.frames(120);
  EXPECT_EQ(model.transform().localScale, engine::Vector3(1));
  // The argument sets the wait: 2 seconds are 120 frames, although timeDelay is still 1.
  EXPECT_TRUE(flip.callMethod("onFlip", 2.0f));
  w.frames(119);
  EXPECT_EQ(model.transform().localScale, engine::Vector3(1));
  w.frame();
  EXPECT_EQ(model.transform().localScale, engine::Vector3(-1, 1, 1));

  flip.target = {};
  flip.onFlip(0);
  w.frame();
  EXPECT_EQ(w.console().count("target is missing"), 1);
}

TEST_F(Relays, InvokeFiresStartAtOnceAndCompleteAfterTheDelay) {
  auto& relay = obj.addComponent<InvokeEventByTime>();
  relay.onStart = note("start");
  relay.onComplete = note("complete");
  obj.setActive(true);
  EXPECT_EQ(log, std::vector<std::string>{"start@0"});
  w.frame();  // a delay of 0 is the next frame
  EXPECT_EQ(log.back(), "complete@1");

  relay.timeDelay = 0.5f;
  obj.setActive(false);
  obj.setActive(true);
  w.frames(10);
  obj.setActive(false);  // cancels the completion; enabling again fires onStart again
  obj.setActive(true);
  w.frames(30);
  // The wait begun at frame 1 was due at 31 but was cancelled at 11. The new one runs 30 frames
  // from there, to 41.
  EXPECT_EQ(log, (std::vector<std::string>{"start@0", "complete@1", "start@1", "start@11",
                                           "complete@41"}));
}

TEST_F(Relays, ActivePassiveFollowsTheEnableState) {
  auto& relay = obj.addComponent<ObjectActivePassive>();
  relay.OnActive = note("on");
  relay.OnDeactive = note("off");
  obj.setActive(true);
  // Switching off the component alone is enough; its object stays active. Both events run inside
  // the calls, hence frame 0 twice.
  relay.setEnabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"on@0", "off@0"}));
}

TEST_F(Relays, DelayedEventsRunOnTheHubAndSkipDestroyedTargets) {
  SceneObject::create("UIController").addComponent<UIController>();
  auto recorder = engine::testing::makeLog();
  SceneObject& target = SceneObject::create("target");
  auto& r = target.addComponent<engine::testing::Recorder>(recorder, "r");
  auto& relay = obj.addComponent<CallEventDelayTime>();
  engine::EventList<> bound;
  bound.add(r, "ping");
  // The second record puts the bound call before the note, so the note shows that a call skipped
  // for its destroyed target does not stop those after it.
  relay.eventDatas = {{{note("one"), bound}, 1.0f}, {{bound, note("two")}, 2.0f}};
  obj.setActive(true);  // not run on enable
  relay.runEvent();
  relay.runEvent();         // twice: every event twice
  relay.setEnabled(false);  // the waits are the hub's
  w.frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"one@60", "one@60"}));
  EXPECT_EQ(std::count(recorder->begin(), recorder->end(), "r:ping"), 2);
  engine::destroy(target);  // before the second record's calls
  w.frames(60);
  // Two lines from the first record and two from the second, one per runEvent() call.
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(log.back(), "two@120");
  // Still 2: the pings due at frame 120 found their target gone.
  EXPECT_EQ(std::count(recorder->begin(), recorder->end(), "r:ping"), 2);

  relay.isRunWhileActive = true;
  relay.eventDatas = {{{note("three")}, 0}};
  relay.setEnabled(true);
  w.frame();
  EXPECT_EQ(log.back(), "three@121");
}

TEST_F(Relays, NoHubNoSchedule) {
  auto& relay = obj.addComponent<CallEventDelayTime>();
  relay.eventDatas = {{{note("one")}, 0}};
  obj.setActive(true);
  relay.runEvent();
  w.frames(3);
  // Without the hub the events are dropped, not run at once or later.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(w.console().count("no UIController"), 1);
}

}  // namespace
}  // namespace game

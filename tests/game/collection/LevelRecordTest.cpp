/*
 * Checks which analytics events the play controller sends around a level, reading them back from
 * the Firebase simulator's recorder. The fixture sets up the analytics kit, a save and a
 * DragPartController with known stored values. Level start and end events are recorded at once,
 * while those that go through the bridge, added by withBridge, need the World to advance first.
 * Helpers return the recorded events and the last one's parameters by name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/collection/DragPartController.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;

// Members are initialised in the order they are declared: the World has to come first because the
// others create scene objects, and kit has to precede the components added to it.
struct LevelRecord : ::testing::Test {
  engine::testing::World w;
  engine::SceneObject& kit = engine::SceneObject::create("OrvFirebase");
  OrvAnalytics& analytics = kit.addComponent<OrvAnalytics>();
  OrvLevelTracking& levels = kit.addComponent<OrvLevelTracking>();
  SaveGame& save = engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
  DragPartController& play =
      engine::SceneObject::create("DragPartController").addComponent<DragPartController>();

  void SetUp() override {
    // The flags are set by hand, as no Firebase start-up runs in this fixture.
    analytics.EnableAnalytics = true;
    analytics.IsFirebaseInitialized = true;
    auto& store = w.engine().service<engine::KeyValueStore>();
    // These values return in the level_start event: Cash as resource_amount 80, HintCount as
    // resource_amount_type_2 7, and the opened count 4 in the name level_4.
    store.setInt("Cash", 80);
    store.setInt("HintCount", 7);
    save.setValueNode("EggOpenedCount", 4, true);
  }
  // Gives the logEvent calls recorded so far, oldest first; sending more events needs a new call
  // to see them.
  std::vector<sdk::RecordedCall> events() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  // The bridge's event relay over the kit's hub, for the play controller's own events.
  void withBridge() {
    auto& hub = kit.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(&hub);
    hub.analytics = engine::Ref<OrvAnalytics>(&analytics);
    hub.IsFirebaseInitialized = true;
    engine::SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    engine::SceneObject::create("AdsController").addComponent<AdsController>();
  }
  // The last event's parameters as name -> value.
  Json last() {
    Json out = Json::object();
    // Needs at least one recorded event, since back() on an empty vector is undefined. The
    // parameters are copied because events() returns a temporary that is gone after this
    // statement.
    const Json params = events().back().args["params"];
    for (const auto& p : params) out[p["name"].get<std::string>()] = p["value"];
    return out;
  }
};

TEST_F(LevelRecord, APassIsOneEasyLevelClosedAsAWinWithTheBridgesCounters) {
  play.endLevelRecord();  // no record yet: nothing
  EXPECT_TRUE(events().empty());

  play.levelStartLogEvent();
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].args["event"], "level_start");
  EXPECT_EQ(last()["level_name"], "level_4");
  EXPECT_EQ(last()["level_mode"], "Easy");
  EXPECT_EQ(last()["resource_amount"], 80);
  EXPECT_EQ(last()["resource_amount_type_2"], 7);

  auto& counters =
      engine::SceneObject::create("LevelTracking").addComponent<LevelTrackingController>();
  // The counters are attached only after the level has started, so the values 5 and 2 in level_end
  // show that they are read when the record is closed.
  counters.levelTrackingDataCurrent = std::make_shared<LevelTrackingData>();
  counters.levelTrackingDataCurrent->resource_in = 5;
  counters.levelTrackingDataCurrent->resource_out_type_2 = 2;
  play.endLevelRecord();
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].args["event"], "level_end");
  EXPECT_EQ(last()["resource_in"], 5);
  EXPECT_EQ(last()["resource_out_type_2"], 2);
}

TEST_F(LevelRecord, WithoutTheBridgesCountersTheRecordStillEndsWithNothingAdded) {
  play.levelStartLogEvent();
  play.endLevelRecord();
  ASSERT_EQ(events().size(), 2u);
  EXPECT_EQ(events()[1].args["event"], "level_end");
  // Without a tracking controller the counters are still sent, as zeros, so the event keeps its
  // parameters.
  EXPECT_EQ(last()["resource_in"], 0);
  EXPECT_EQ(last()["resource_out"], 0);
}

// The milestones of the opened eggs do not depend on a level record being open.
TEST_F(LevelRecord, TheOpenMilestoneIsSentWithoutALevelRecord) {
  withBridge();
  // Replaces the 4 from SetUp, because the milestone's name carries the count: 1 gives
  // campaign_open_1.
  save.setValueNode("EggOpenedCount", 1, true);
  play.levelEndLogEvent();
  w.advance(0.5);  // the bridge sends a moment later
  std::vector<std::string> names;
  for (const auto& e : events()) names.push_back(e.args["event"].get<std::string>());
  EXPECT_EQ(std::count(names.begin(), names.end(), "campaign_open_1"), 1);
  // No record was opened, so there is none to close, even though levelEndLogEvent was called.
  EXPECT_EQ(std::count(names.begin(), names.end(), "level_end"), 0);
}

// A funnel checkpoint is stored the first time; from then on it is sent as not the first.
TEST_F(LevelRecord, ACheckpointIsStoredAndSentAsTheFirstTimeOnce) {
  withBridge();
  play.setCheckpointGameplay(CheckPointGameplay::build);
  // The stored key is what makes the second call count as a repeat; it is checked between the two
  // calls to show that the first one writes it.
  EXPECT_TRUE(w.engine().service<engine::KeyValueStore>().has("checkpoint_build"));
  play.setCheckpointGameplay(CheckPointGameplay::build);
  w.advance(0.5);
  std::vector<Json> firsts;
  for (const auto& e : events()) {
    // Other events, and funnel events for other checkpoints, are skipped so that only the two
    // build calls are compared, in the order sent.
    if (e.args["event"] != "funnel_user") continue;
    Json params = Json::object();
    for (const auto& p : e.args["params"]) params[p["name"].get<std::string>()] = p["value"];
    if (params["checkpoint"] == "build") firsts.push_back(params["is_first_time"]);
  }
  // The flag travels as the text True or False, not as a JSON boolean.
  EXPECT_EQ(firsts, (std::vector<Json>{"True", "False"}));
}

}  // namespace
}  // namespace game

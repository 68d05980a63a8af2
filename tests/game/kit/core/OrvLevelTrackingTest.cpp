/*
 * Plays levels through the tracking component and checks the start and end events that reach
 * Firebase and Adjust. LogLevelStart opens a record, the counter accessors add to it while the
 * level runs, and LogLevelEnd sends the totals and leaves an empty record. First-time and win
 * marks are kept in the key-value store per level and mode, so the order of plays within a test
 * matters. The two destinations differ: Firebase gets typed values and Adjust gets text.
 */
#include "game/kit/core/OrvLevelTracking.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using R = LevelTrackingResult;

// The world comes first because members are built in declaration order and the object is created
// inside it. All three components sit on one object, as no hub is there to add them.
struct Levels : ::testing::Test {
  engine::testing::World w;
  engine::SceneObject& kit = engine::SceneObject::create("OrvFirebase");
  OrvAnalytics& analytics = kit.addComponent<OrvAnalytics>();
  OrvAdjust& adjust = kit.addComponent<OrvAdjust>();
  OrvLevelTracking& levels = kit.addComponent<OrvLevelTracking>();

  // Sets by hand the flags that these events depend on. Only level_start and level_end have Adjust
  // tokens here.
  void SetUp() override {
    analytics.EnableAnalytics = true;
    analytics.IsFirebaseInitialized = true;
    adjust.EnableAdjust = true;
    adjust.customAdjustEvents = {{"level_start", "t_start", ""}, {"level_end", "t_end", ""}};
    adjust.StartSdk("app-token-1234", "sandbox");
  }
  std::vector<sdk::RecordedCall> firebase() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  std::vector<sdk::RecordedCall> tracked() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }
  // The last Firebase event's parameters as name -> value.
  Json lastFirebase() {
    // Needs at least one sent event, since back() on an empty list is undefined. The mapping drops
    // the value types, so tests that check those read params directly.
    Json out = Json::object();
    // The copy is needed: firebase() returns a temporary, and looping over a part of it directly
    // would leave the loop with a dangling reference.
    Json params = firebase().back().args["params"];
    for (const auto& p : params) out[p["name"].get<std::string>()] = p["value"];
    return out;
  }
  Json lastAdjust() { return tracked().back().args["partnerParameters"]; }
  void play(int level, LevelTrackingMode mode, R result) {
    levels.LogLevelStart(level, mode, 100, 5);
    levels.LogLevelEnd(result);
  }
};

TEST_F(Levels, StartCarriesItsRecordInBothDestinations) {
  levels.LogLevelStart(3, LevelTrackingMode::Normal, 100, 5);
  ASSERT_EQ(firebase().size(), 1u);
  EXPECT_EQ(firebase()[0].args, Json::parse(R"({"event":"level_start","params":[
                {"name":"level_name","type":"string","value":"level_3"},
                {"name":"level_mode","type":"string","value":"Normal"},
                {"name":"resource_amount","type":"long","value":100},
                {"name":"resource_amount_type_2","type":"long","value":5},
                {"name":"is_first_time","type":"string","value":"True"}]})"));
  // Comparing the dumped text also fixes the field order, and it shows that Adjust gets numbers as
  // strings, such as "100".
  EXPECT_EQ(engine::dump(lastAdjust()),
            R"({"level_name":"level_3","level_mode":"Normal","resource_amount":"100",)"
            R"("resource_amount_type_2":"5","is_first_time":"True"})");
  // The key joins the level name, the mode and a suffix, so each mode of a level has its own first
  // start.
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("level_3NormalFirstTimeStart"), 1);
  levels.LogLevelStart(3, LevelTrackingMode::Normal, 100, 5);
  EXPECT_EQ(lastFirebase()["is_first_time"], "False");
  levels.LogLevelStart(3, LevelTrackingMode::Easy, 100, 5);  // its own keys
  EXPECT_EQ(lastFirebase()["is_first_time"], "True");
}

TEST_F(Levels, EndReportsFirstTimeAndRepeatWins) {
  struct Row {
    R result;
    const char* first;
    int win;
  };
  // is_win marks a win on a level that was won before, so the first win reports 0 and the second
  // 1. A loss reports 0 even after wins, and three_star counts as a win like win does.
  const Row rows[] = {{R::win, "True", 0},
                      {R::win, "False", 1},
                      {R::lose, "False", 0},
                      {R::three_star, "False", 1}};
  for (const Row& row : rows) {
    play(3, LevelTrackingMode::Normal, row.result);
    Json fb = lastFirebase();
    // The result is sent as the enum's number, so reordering LevelTrackingResult would change the
    // reported data.
    EXPECT_EQ(fb["result"], static_cast<int>(row.result));
    EXPECT_EQ(fb["is_first_time"], row.first);
    EXPECT_EQ(fb["is_win"], row.win);
    EXPECT_EQ(lastAdjust()["is_win"], std::to_string(row.win));
    EXPECT_EQ(lastAdjust()["is_first_time"], row.first);
  }
  play(3, LevelTrackingMode::Easy, R::one_star);  // a first win in another mode
  EXPECT_EQ(lastFirebase()["is_first_time"], "True");
  EXPECT_EQ(lastFirebase()["is_win"], 0);
}

TEST_F(Levels, EndCarriesFlowsTimeAndAdCountersInOrder) {
  levels.LogLevelStart(1, LevelTrackingMode::Normal, 100, 5);
  // The accessors return references into the running record, so a plain += is enough to count.
  levels.resourceIn() += 30;
  levels.resourceOut() += 50;
  levels.resourceInType2() += 2;
  levels.interShow() += 2;
  levels.videoReward() += 1;
  levels.revenueInLevel() += 0.0125;
  // 59.9 s of play is reported as 59: the fraction is dropped, not rounded. The 5 frozen seconds
  // would give 64 if they counted.
  w.advance(59.9);
  w.time().timeScale = 0;
  w.advance(5);  // frozen time does not count
  levels.LogLevelEnd(R::win);
  std::vector<std::string> names;
  Json params = firebase().back().args["params"];
  for (const auto& p : params) names.push_back(p["name"]);
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "level_name", "level_mode", "resource_amount", "resource_in", "resource_out",
                "resource_amount_type_2", "resource_in_type_2", "resource_out_type_2", "result",
                "is_first_time", "is_win", "play_time", "inter_show", "video_reward", "banner_show",
                "native_show", "mrec_show", "aoa_show", "revenue_in_level"}));
  Json fb = lastFirebase();
  // The start amount plus what came in minus what went out: 100 + 30 - 50 = 80, and 5 + 2 - 0 = 7
  // for the second resource.
  EXPECT_EQ(fb["resource_amount"], 80);  // the balance at the end
  EXPECT_EQ(fb["resource_amount_type_2"], 7);
  EXPECT_EQ(fb["play_time"], 59);
  EXPECT_EQ(fb["inter_show"], 2);
  EXPECT_EQ(fb["video_reward"], 1);
  EXPECT_EQ(fb["revenue_in_level"], 0.0125);
  // Index 18 is the last of the 19 names above, revenue_in_level, the one value here checked to go
  // out as a double.
  EXPECT_EQ(firebase().back().args["params"][18]["type"], "double");
  Json adj = lastAdjust();
  // Unlike Firebase, Adjust gets the amount from the start. The balance has to be worked out from
  // the resource_in and resource_out fields.
  EXPECT_EQ(adj["resource_amount"], "100");  // the amount at the start
  EXPECT_EQ(adj["resource_in"], "30");
  EXPECT_EQ(adj["play_time"], "59");
  EXPECT_EQ(adj["revenue_in_level"], "0.0125");
  ASSERT_TRUE(levels.eventLevelPlay);
  EXPECT_EQ(levels.eventLevelPlay->levelName, std::nullopt);  // an empty record follows
}

TEST_F(Levels, UntrackedResourcesAreLeftOutOfBothEvents) {
  // An amount of -1 means the resource is not tracked, which removes its amount and both of its
  // flows from the events.
  levels.LogLevelStart(2, LevelTrackingMode::Normal, -1, -1);
  levels.LogLevelEnd(R::lose);
  // rfind with position 0 matches only at the start of the name, so this rejects every field that
  // begins with "resource".
  for (const auto& call : firebase())
    for (const auto& p : call.args["params"])
      EXPECT_EQ(p["name"].get<std::string>().rfind("resource", 0), std::string::npos);
  for (const auto& call : tracked())
    for (const auto& [key, value] : call.args["partnerParameters"].items())
      EXPECT_EQ(key.rfind("resource", 0), std::string::npos);
  // Both events were sent, so the Adjust loop above did have fields to look at.
  EXPECT_EQ(tracked().size(), 2u);
}

TEST_F(Levels, FirebaseNotUsableLeavesAdjustOnly) {
  // This flag stops the Firebase half alone; EnableAnalytics, tested next, stops both.
  analytics.IsFirebaseInitialized = false;
  play(1, LevelTrackingMode::Normal, R::win);
  EXPECT_TRUE(firebase().empty());
  ASSERT_EQ(tracked().size(), 2u);
  EXPECT_EQ(tracked()[0].args["event"], "t_start");
  EXPECT_EQ(tracked()[1].args["event"], "t_end");
}

TEST_F(Levels, WithAnalyticsOffNothingIsSentAndNoKeyIsWritten) {
  analytics.EnableAnalytics = false;
  play(4, LevelTrackingMode::Normal, R::win);
  EXPECT_TRUE(firebase().empty());
  EXPECT_TRUE(tracked().empty());
  // A key written while analytics is off would use up the first start, and the later event would
  // then wrongly report "False".
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("level_4NormalFirstTimeStart"));
  analytics.EnableAnalytics = true;
  levels.LogLevelStart(4, LevelTrackingMode::Normal, 0, 0);
  EXPECT_EQ(lastFirebase()["is_first_time"], "True");
}

TEST_F(Levels, EndWithoutAStartDoesNothing) {
  levels.LogLevelEnd(R::win);
  EXPECT_FALSE(levels.eventLevelPlay);
  EXPECT_TRUE(firebase().empty());
  // Without a record the accessor still returns something that can be written to, so ad code may
  // count outside a level. The value is not kept, and the next read gives 0.
  levels.interShow() += 1;  // no record: the write goes nowhere
  EXPECT_FALSE(levels.eventLevelPlay);
  EXPECT_EQ(levels.interShow(), 0);
}

TEST_F(Levels, ARestartedLevelReplacesItsRecord) {
  levels.LogLevelStart(5, LevelTrackingMode::Normal, 10, 0);
  levels.interShow() += 3;
  levels.LogLevelStart(6, LevelTrackingMode::Normal, 10, 0);
  // The three interstitials of level 5 are gone with its record. The second start sends no end
  // event for it, and the end that follows belongs to level 6.
  EXPECT_EQ(levels.interShow(), 0);
  levels.LogLevelEnd(R::win);
  EXPECT_EQ(lastFirebase()["level_name"], "level_6");
  EXPECT_EQ(OrvLevelTracking::Instance(), &levels);
}

}  // namespace
}  // namespace game

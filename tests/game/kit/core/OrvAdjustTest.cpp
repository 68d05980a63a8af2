/*
 * Exercises the Adjust sink against the simulated SDK. The fixture switches the sink on, fills its
 * event table and starts the SDK; the tests then call the sink and read back, by operation name,
 * what the simulator recorded. An event gets through only when the switch is on and its name has a
 * non-empty token, while ad revenue depends on the switch but on no token.
 */
#include "game/kit/core/OrvAdjust.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;

struct OrvAdjustTest : ::testing::Test {
  engine::testing::World w;
  // Members are built in declaration order, so the world already exists when this object is
  // created.
  OrvAdjust& adjust = engine::SceneObject::create("OrvFirebase").addComponent<OrvAdjust>();

  void SetUp() override {
    adjust.EnableAdjust = true;
    // The row with the wrong case comes first, so a lookup ignoring case would return "wrong1";
    // the duplicate comes later, so a last-match lookup would return "second". The last row has an
    // empty second field, and its filled third field does not stand in for it.
    adjust.customAdjustEvents = {{"Level_start", "wrong1", ""},
                                 {"level_start", "lvl001", "ios001"},
                                 {"level_start", "second", ""},
                                 {"empty_token", "", "ios002"}};
    adjust.StartSdk("app-token-1234", "sandbox");
  }
  std::vector<sdk::RecordedCall> tracked() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }
};

TEST_F(OrvAdjustTest, TokenIsTheFirstExactMatchOfTheName) {
  EXPECT_EQ(adjust.GetToken("level_start"), "lvl001");
  EXPECT_EQ(adjust.GetToken("LEVEL_START"), std::nullopt);
  EXPECT_EQ(adjust.GetToken("level_end"), std::nullopt);
  EXPECT_EQ(OrvAdjust::Instance(), &adjust);
}

TEST_F(OrvAdjustTest, EventsWithoutTokenOrWithTheSwitchOffAreNotTracked) {
  adjust.enableDebug = true;
  adjust.LogEvent("level_end", "a", ParamValue("b"));
  adjust.LogEvent("empty_token", "a", ParamValue("b"));
  adjust.LogEvent("LEVEL_START", ParamMap{});
  EXPECT_TRUE(tracked().empty());
  // Debug output is on, so a count of zero shows that a dropped event leaves no log line either.
  EXPECT_EQ(w.console().count("<color=yellow>"), 0);
  adjust.EnableAdjust = false;
  adjust.LogEvent("level_start", "a", ParamValue("b"));
  EXPECT_TRUE(tracked().empty());
}

TEST_F(OrvAdjustTest, PartnerParametersKeepOrderSkipNoneAndUseTheInvariantNumberFormat) {
  adjust.enableDebug = true;
  adjust.LogEvent("level_start", "only", ParamValue());
  adjust.LogEvent("level_start", "ratio", ParamValue(0.5));
  adjust.LogEvent("level_start", ParamMap{{"z", std::int64_t{1} << 40},
                                          {"gone", ParamValue()},
                                          {"a", 1e20},
                                          {"flag", true},
                                          {"text", "x y"}});
  auto events = tracked();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].args["event"], "lvl001");
  // A parameter without a value is left out, but the event itself is still tracked.
  EXPECT_EQ(events[0].args["partnerParameters"], Json::object());
  EXPECT_EQ(events[1].args["partnerParameters"], Json::parse(R"({"ratio":"0.5"})"));
  // Compared as dumped text so that key order counts: "z" stays ahead of "a". 1 << 40 is written
  // in full, 1e20 as "1E+20" and true as "True".
  EXPECT_EQ(engine::dump(events[2].args["partnerParameters"]),
            R"({"z":"1099511627776","a":"1E+20","flag":"True","text":"x y"})");
  EXPECT_EQ(w.console().count("[<color=yellow>level_start</color>] <color=white>lvl001</color>"),
            3);
}

TEST_F(OrvAdjustTest, RevenueSourceFollowsTheNetwork) {
  adjust.enableDebug = true;
  for (const char* network : {"Admob", "AppLovin", "IronSource", "Other"})
    adjust.LogRevenue(network, "mediation", "Interstitial", 0.0012, "USD", "unit-1");
  auto records =
      w.engine().service<sdk::adjust::AdjustSimulator>().recorder().calls("trackAdRevenue");
  ASSERT_EQ(records.size(), 4u);
  // "Other" is not a known network and falls back to the same source as "Admob", which is why the
  // debug line below is counted twice.
  const char* sources[] = {"admob_sdk", "applovin_max_sdk", "ironsource_sdk", "admob_sdk"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(records[i].args["adRevenue"], sources[i]);
  EXPECT_EQ(records[0].args,
            Json::parse(R"({"adRevenue":"admob_sdk","revenue":0.0012,"currency":"USD",)"
                        R"("network":"mediation","unit":"unit-1","placement":"Interstitial"})"));
  EXPECT_EQ(w.console().count("[<color=yellow>LogRevenue</color>] <color=white>admob_sdk"), 2);
  adjust.EnableAdjust = false;
  adjust.LogRevenue("Admob", "m", "Banner", 1, "USD", "u");
  EXPECT_EQ(w.engine().service<sdk::adjust::AdjustSimulator>().recorder().count("trackAdRevenue"),
            4u);
}

TEST_F(OrvAdjustTest, SdkStartsOnce) {
  // The fixture already made the first start, so this one must change nothing: the environment
  // stays Sandbox and initSdk is recorded once.
  adjust.StartSdk("another-token", "production");
  auto& sdkAdjust = w.engine().service<sdk::adjust::Adjust>();
  EXPECT_TRUE(sdkAdjust.isInitialised());
  EXPECT_EQ(sdkAdjust.environment(), sdk::adjust::Environment::Sandbox);
  EXPECT_EQ(w.engine().service<sdk::adjust::AdjustSimulator>().recorder().count("initSdk"), 1u);
}

}  // namespace
}  // namespace game

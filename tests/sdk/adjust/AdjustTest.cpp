/*
 * Exercises the Adjust service against its simulator, which supplies scripted answers and records
 * the calls made. Each test builds its own World and fetches both services from that engine, so
 * they work on the same state. Results are observed in four places: the config's callbacks, the
 * recorder, the console and attribution.jsonl in the world's data folder. Answers arrive as frames
 * advance, so a test has to run the world before expecting one.
 */
#include "sdk/adjust/Adjust.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sdk/adjust/AdjustSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace sdk::adjust {
namespace {

using Log = std::vector<std::string>;

TEST(Adjust, ScriptedAnswersArriveLaterWithTheirCodeAndMessage) {
  engine::testing::World w;
  auto& sim = w.engine().service<AdjustSimulator>();
  auto& adjust = w.engine().service<Adjust>();
  Log got;
  AdjustConfig config{"apptoken1234", Environment::Sandbox};
  // The callbacks hold `got` by reference, so it is declared before the config and outlives the
  // frames that fill it.
  config.onEventSuccess = [&](const EventResponse& r) {
    got.push_back("ok " + r.eventToken + " " + std::to_string(r.code) + " " + r.message);
  };
  config.onEventFailure = [&](const EventResponse& r) {
    got.push_back("failed " + r.eventToken + " " + std::to_string(r.code) + " " + r.message);
  };
  adjust.initSdk(config);
  // Scripted answers are used up in order, one per tracked event: tok001 succeeds after 0.25 s,
  // tok002 fails after 0.5 s.
  sim.scriptResponse({true, 0.25, 0, "Event tracked"});
  sim.scriptResponse({false, 0.5, 429, "rate limited"});
  adjust.trackEvent(AdjustEvent("tok001"));
  adjust.trackEvent(AdjustEvent("tok002"));
  // Nothing is answered inside trackEvent itself.
  EXPECT_TRUE(got.empty());
  // At 60 frames a second, 15 frames are 0.25 s, just enough for the first answer.
  w.frames(15);
  EXPECT_EQ(got, (Log{"ok tok001 0 Event tracked"}));
  // 29 frames in total, about 0.483 s, is still short of 0.5 s; the single frame after this check
  // brings the second answer.
  w.frames(14);
  EXPECT_EQ(got.size(), 1u);
  w.frame();
  EXPECT_EQ(got, (Log{"ok tok001 0 Event tracked", "failed tok002 429 rate limited"}));
}

TEST(Adjust, CallsAreRecordedInOrderAndWrittenAsAttributionLines) {
  engine::testing::World w;
  auto& adjust = w.engine().service<Adjust>();
  adjust.initSdk({"abcd12345678", Environment::Production});
  EXPECT_TRUE(adjust.isInitialised());
  EXPECT_EQ(adjust.environment(), Environment::Production);

  AdjustEvent event("ev7k2m");
  event.addPartnerParameter("day", "0");
  event.addPartnerParameter("session", "1");
  event.addPartnerParameter("day", "2");  // replaces in place
  event.addPartnerParameter("", "x");     // refused
  adjust.trackEvent(event);
  adjust.trackEvent(AdjustEvent("plain1"));
  AdjustAdRevenue revenue("applovin_max_sdk");
  revenue.setRevenue(0.0012, "USD");
  revenue.setAdRevenueNetwork("AppLovin");
  revenue.setAdRevenueUnit("unit-1");
  revenue.setAdRevenuePlacement("Interstitial");
  adjust.trackAdRevenue(revenue);
  adjust.trackAdRevenue(AdjustAdRevenue("admob_sdk"));  // revenue never set

  auto& rec = w.engine().service<AdjustSimulator>().recorder();
  EXPECT_EQ(rec.names(),
            (Log{"initSdk", "trackEvent", "trackEvent", "trackAdRevenue", "trackAdRevenue"}));
  // The app token reaches the console masked: the first four characters stay and the other eight
  // become stars.
  EXPECT_EQ(w.console().count("abcd12345678"), 0);
  EXPECT_EQ(w.console().count("abcd********"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "without a key"), 1);

  auto lines = engine::testing::readJsonLines(w.dataDir() / "attribution.jsonl");
  // Five calls were recorded but four lines written, as initSdk adds none.
  ASSERT_EQ(lines.size(), 4u);
  for (auto& l : lines) {
    // The time is checked for its type and then removed, so that the rest can be compared exactly.
    EXPECT_TRUE(l["time"].is_number());
    l.erase("time");
  }
  using J = engine::Json;
  // Comparing dumped text also pins the member order: "day" keeps its first place although its
  // value was replaced after "session" was added.
  EXPECT_EQ(engine::dump(lines[0]),
            R"({"event":"ev7k2m","partnerParameters":{"day":"2","session":"1"}})");
  // An event without parameters still carries an empty object.
  EXPECT_EQ(lines[1], (J{{"event", "plain1"}, {"partnerParameters", J::object()}}));
  EXPECT_EQ(engine::dump(lines[2]),
            R"({"adRevenue":"applovin_max_sdk","revenue":0.0012,"currency":"USD",)"
            R"("network":"AppLovin","unit":"unit-1","placement":"Interstitial"})");
  // Ad revenue whose amount was never set is still written, with a null revenue.
  EXPECT_TRUE(lines[3]["revenue"].is_null());
}

TEST(Adjust, NothingIsTrackedBeforeAStartOrWithoutAToken) {
  engine::testing::World w;
  auto& adjust = w.engine().service<Adjust>();
  adjust.trackEvent(AdjustEvent("early1"));
  adjust.trackAdRevenue(AdjustAdRevenue("admob_sdk"));
  // One warning for the event and one for the ad revenue.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "before initSdk"), 2);
  // A start without a token leaves the service unstarted, so a later initSdk with a token can
  // still succeed.
  adjust.initSdk({"", Environment::Sandbox});
  EXPECT_FALSE(adjust.isInitialised());
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "without an app token"), 1);

  bool answered = false;
  AdjustConfig config{"abcd12345678", Environment::Sandbox};
  config.onEventSuccess = [&](const EventResponse&) { answered = true; };
  adjust.initSdk(config);
  // Once started, a second start changes nothing, which the environment checked next shows.
  adjust.initSdk({"other1234567", Environment::Production});  // ignored
  EXPECT_EQ(adjust.environment(), Environment::Sandbox);
  adjust.trackEvent(AdjustEvent(""));
  adjust.trackAdRevenue(AdjustAdRevenue(""));
  // A full second gives any answer time to arrive before its absence is checked.
  w.advance(1.0);
  EXPECT_FALSE(answered);
  // Refused calls are recorded too: two before the start, three initSdk calls and two with empty
  // names make 7. None of them creates the attribution file.
  EXPECT_EQ(w.engine().service<AdjustSimulator>().recorder().calls().size(), 7u);
  EXPECT_FALSE(std::filesystem::exists(w.dataDir() / "attribution.jsonl"));
}

}  // namespace
}  // namespace sdk::adjust

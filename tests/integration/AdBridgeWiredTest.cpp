// The game's ad requests through the monetisation bridge, the ad facade, the real network
// adapters and the SDK stand-ins, with the shipped ad settings.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/WiredRig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/GDPRScript.h"
#include "game/monetisation/MonetisationBridge.h"
#include "game/persistence/SaveGame.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/LoopbackServer.h"

namespace game::testing {
namespace {

using engine::Json;

// The bridge as the boot scene builds it, under a persistent parent, with the save store
// and the hub's analytics and attribution on. The consent gate pings a loopback server.
struct BridgeRig : WiredRig {
  engine::testing::LoopbackServer server;
  AdsController* ads = nullptr;

  BridgeRig() {
    OrvFirebase::initialized = true;  // the hub's own start-up is not under test
    booking();
    server.route("/ok", {});
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    auto& root = engine::SceneObject::create("DontDestroyOnload");
    root.markPersistent();
    MonetisationBridge::build(root);
    GDPRScript::instance->get()->pingUrl = server.url("/ok");
    ads = AdsController::instance->get();
  }
  // Before the bridge starts the facade, 1.5 s of game time after its own start.
  void storeConsent() { w.engine().service<engine::KeyValueStore>().setInt("UserConsent", 1); }
};

TEST(AdBridgeWired, WhenEveryNetworkFailsOrNeverAnswersEachRequestEndsOnce) {
  struct Row {
    const char* what;
    std::function<void(BridgeRig&)> setUp;
    bool shows = false;       // the SDKs are asked to show
    bool askConsent = false;  // consent not stored: the facade's consent step runs too
  };
  const Row rows[] = {
      {"no fill", [](BridgeRig& r) { r.everyFormat([](sdk::AdRates& p) { p.fillRate = 0; }); }},
      {"loads and SDK starts never answering",
       [](BridgeRig& r) {
         r.admob().setInitLatency(1e9);
         r.max().setInitLatency(1e9);
         r.everyFormat([](sdk::AdRates& p) { p.latencyMin = p.latencyMax = 1e9; });
       }},
      {"every show failing",
       [](BridgeRig& r) { r.everyFormat([](sdk::AdRates& p) { p.showFailRate = 1; }); }, true},
      {"offline throughout", [](BridgeRig& r) { r.online(false); }},
      {"no fill, the consent platform never answering",
       [](BridgeRig& r) {
         r.everyFormat([](sdk::AdRates& p) { p.fillRate = 0; });
         sdk::ump::simulator().setUpdateLatency(1e9);
         OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{r.server.url("/ok")};
       },
       false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    BridgeRig r;
    row.setUp(r);
    if (!row.askConsent) r.storeConsent();
    if (row.askConsent) {
      // The gate's update and the facade's own: both stay unanswered.
      ASSERT_TRUE(r.w.stepUntil(
          [] { return sdk::ump::simulator().recorder().calls("update").size() == 2; }, 10));
    }
    double before = r.w.time().time();
    std::vector<int> closed(20, 0);
    int rewardAnswers = 0;
    // Ten pairs over a minute; the second of each pair is asked while the first is pending.
    for (int i = 0; i < 20; ++i) {
      r.ads->ShowIntersitialAdWithCheck("inter_egg_done", [&closed, i] { ++closed[i]; });
      if (i == 9)
        r.ads->ShowRewardedAdWithCheck(
            "reward_epic", [&] { ++rewardAnswers; }, [&] { ++rewardAnswers; });
      r.w.advance(i % 2 == 0 ? 0.01 : 5.99);
    }
    r.w.advance(30);
    EXPECT_EQ(closed, std::vector<int>(20, 1));
    EXPECT_LE(rewardAnswers, 1);
    EXPECT_EQ(r.admob().recorder().calls("interstitial.show").size() > 0, row.shows);
    EXPECT_GT(r.w.time().time(), before + 30);  // game time keeps moving
    EXPECT_EQ(r.w.time().timeScale, 1);
    EXPECT_FALSE(r.overlayShown());
  }
}

std::string text(const Json& line, const char* name) {
  for (const auto& p : line.value("params", Json::array()))
    if (p["name"] == name && p["value"].is_string()) return p["value"];
  return "";
}

// An integer parameter; -1 when absent or not an integer.
std::int64_t integer(const Json& line, const char* name) {
  for (const auto& p : line.value("params", Json::array()))
    if (p["name"] == name && p["type"] == "long") return p["value"];
  return -1;
}

// With both stand-ins filling, one interstitial and one rewarded video through the game's
// ad controller on each network reach analytics with the network, unit, placement, timings
// and impressions, and attribution with one revenue line per paid impression.
TEST(AdBridgeWired, EachShownAdReachesAnalyticsAndAttributionThroughTheBridge) {
  struct Row {
    const char* platform;  // the network left filling
    std::string interUnit, rewardUnit, impression, revenueSource;
  };
  const Row rows[] = {
      {"Admob", "ca-app-pub-0000000000000000/1000000002", "ca-app-pub-0000000000000000/1000000003",
       "ad_impression_admob", "admob_sdk"},
      {"AppLovin", "00000000000000a2", "00000000000000a3", "ad_impression_max", "applovin_max_sdk"},
  };
  const std::vector<std::string> kNine = {"ad_platform",  "ad_placement",     "ad_source",
                                          "ad_unit_name", "ad_error_message", "ad_duration",
                                          "ad_first",     "internet_status",  "ad_distance"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.platform);
    BridgeRig r;
    bool admob = std::string(row.platform) == "Admob";
    // The other network never fills, so this one serves both formats.
    for (int i = 0; i < sdk::admob::kFormatCount && !admob; ++i)
      r.admob().profile(static_cast<sdk::admob::AdFormat>(i)).fillRate = 0;
    for (int i = 0; i < sdk::max::kFormatCount && admob; ++i)
      r.max().profile(static_cast<sdk::max::AdFormat>(i)).fillRate = 0;
    r.storeConsent();
    r.w.advance(12);  // the consent gate, the bridge's start, the loads, the interval from start
    int closed = 0, rewarded = 0, failed = 0;
    r.ads->ShowIntersitialAdWithCheck("inter_egg_done", [&] { ++closed; });
    r.w.advance(4);
    r.ads->ShowRewardedAdWithCheck(
        "reward_epic", [&] { ++rewarded; }, [&] { ++failed; });
    r.w.advance(4);
    ASSERT_EQ(closed, 1);
    ASSERT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 0);

    std::map<std::string, Json> byName;  // the last ad event of each name from this network
    std::vector<std::string> impressions;
    for (const Json& line : engine::testing::readJsonLines(r.w.dataDir() / "analytics.jsonl")) {
      std::string event = line.value("event", "");
      if (event.rfind("ad_impression", 0) == 0) {
        impressions.push_back(event + " " + text(line, "ad_unit_name"));
        continue;
      }
      if (event.rfind("ad_inter_", 0) != 0 && event.rfind("ad_reward_", 0) != 0) continue;
      if (text(line, "ad_platform") != row.platform) continue;
      std::vector<std::string> names;
      for (const auto& p : line["params"]) names.push_back(p["name"]);
      EXPECT_EQ(names, kNine) << event;
      byName[event] = line;
    }
    for (const char* shown :
         {"ad_inter_call_show", "ad_inter_closed", "ad_inter_paid", "ad_reward_call_show",
          "ad_reward_closed", "ad_reward_paid", "ad_reward_receive"})
      EXPECT_TRUE(byName.count(shown)) << shown;
    const Json& interShow = byName["ad_inter_call_show"];
    EXPECT_EQ(text(interShow, "ad_placement"), "inter_egg_done");
    EXPECT_EQ(text(interShow, "ad_unit_name"), row.interUnit);
    EXPECT_EQ(text(interShow, "ad_first"), "TRUE");
    EXPECT_EQ(text(interShow, "internet_status"), "TRUE");
    EXPECT_EQ(integer(interShow, "ad_distance"), 0);  // the first show of the run
    const Json& rewardShow = byName["ad_reward_call_show"];
    EXPECT_EQ(text(rewardShow, "ad_placement"), "reward_epic");
    EXPECT_EQ(text(rewardShow, "ad_unit_name"), row.rewardUnit);
    // Two seconds on screen, in milliseconds.
    for (const char* close : {"ad_inter_closed", "ad_reward_closed"})
      EXPECT_NEAR(integer(byName[close], "ad_duration"), 2000, 20) << close;
    EXPECT_FALSE(text(byName["ad_inter_paid"], "ad_source").empty());

    EXPECT_EQ(impressions,
              (std::vector<std::string>{
                  row.impression + " " + row.interUnit, "ad_impression " + row.interUnit,
                  row.impression + " " + row.rewardUnit, "ad_impression " + row.rewardUnit}));
    std::vector<std::string> revenue;
    for (const Json& line : engine::testing::readJsonLines(r.w.dataDir() / "attribution.jsonl"))
      if (line.contains("adRevenue"))
        revenue.push_back(line["adRevenue"].get<std::string>() + " " +
                          line["unit"].get<std::string>() + " " +
                          (line["revenue"].is_number() ? "paid" : "no value"));
    EXPECT_EQ(revenue,
              (std::vector<std::string>{row.revenueSource + " " + row.interUnit + " paid",
                                        row.revenueSource + " " + row.rewardUnit + " paid"}));
  }
}

}  // namespace
}  // namespace game::testing

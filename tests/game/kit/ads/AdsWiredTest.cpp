// The facade over the real adapters and the SDK stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "WiredRig.h"
#include "sdk/ump/ConsentSimulator.h"
#include "support/JsonLinesFile.h"
#include "support/LoopbackServer.h"

namespace game::testing {
namespace {

// The tally has one counter per request, so a lost callback shows as 0 and a repeated one as 2, at
// the index of the request concerned.
TEST(AdsWired, WhenEveryNetworkFailsOrNeverAnswersEachInterstitialContinuationRunsOnce) {
  struct Row {
    const char* what;
    std::function<void(WiredRig&)> setUp;
    bool shows = false;       // the SDK is asked to show
    bool askConsent = false;  // consent not stored, the probe answers: AdMob's consent step
  };
  const Row rows[] = {
      {"no fill", [](WiredRig& r) { r.everyFormat([](sdk::AdRates& p) { p.fillRate = 0; }); }},
      {"loads and SDK starts never answering",
       [](WiredRig& r) {
         // 1e9 lies far beyond the time this test steps through, so the start stays pending to the
         // end.
         r.admob().setInitLatency(1e9);
         r.max().setInitLatency(1e9);
         // With both bounds equal there is no range left from which an earlier answer could be
         // drawn.
         r.everyFormat([](sdk::AdRates& p) { p.latencyMin = p.latencyMax = 1e9; });
       }},
      {"every show failing",
       [](WiredRig& r) { r.everyFormat([](sdk::AdRates& p) { p.showFailRate = 1; }); }, true},
      {"offline throughout", [](WiredRig& r) { r.online(false); }},
      {"no fill, the consent platform never answering",
       [](WiredRig& r) {
         r.everyFormat([](sdk::AdRates& p) { p.fillRate = 0; });
         sdk::ump::simulator().setUpdateLatency(1e9);
       },
       false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WiredRig r;
    row.setUp(r);
    // Declared outside the if so that the server stays up for the whole row; it runs only where
    // the probe needs an answer.
    std::optional<engine::testing::LoopbackServer> server;
    if (row.askConsent) {
      server.emplace().route("/ok", {});
      OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{server->url("/ok")};
    }
    auto& ads = r.start(!row.askConsent);
    // A stopped time scale is the sign that the consent step has begun. Without the wait the
    // requests could go out before it; ASSERT ends the test, since the row would then prove
    // nothing.
    if (row.askConsent) ASSERT_TRUE(r.w.stepUntil([&] { return r.w.time().timeScale == 0; }));
    std::vector<int> runs(20, 0);
    // One request every 3 s for a minute.
    for (std::size_t i = 0; i < runs.size(); ++i) {
      // i is copied because the callback may run many rounds later, when the loop has moved on;
      // runs is shared, so a late answer still reaches the common tally.
      ads.ShowInterstitial("p" + std::to_string(i), engine::Callback<>([&runs, i] { ++runs[i]; }));
      r.w.advance(3);
    }
    // The last request goes out at 57 s and so gets 33 s to be answered.
    r.w.advance(30);
    EXPECT_EQ(runs, std::vector<int>(20, 1));
    // Separates a failed show from no show at all: otherwise the row with failing shows could pass
    // without the SDK being reached.
    EXPECT_EQ(r.admob().recorder().calls("interstitial.show").size() > 0, row.shows);
    // In the consent row the time scale was 0 before the requests, so this also proves the game
    // runs again though the platform stayed silent.
    EXPECT_EQ(r.w.time().timeScale, 1);
    EXPECT_FALSE(r.overlayShown());
  }
}

// Each paid impression reaches analytics as the network's impression event, then the
// general one, and attribution as one ad-revenue line.
TEST(AdsWired, EachPaidImpressionIsBookedOnceToAnalyticsAndAttribution) {
  WiredRig r;
  r.booking();
  auto& ads = r.start();
  std::vector<std::string> paid;
  ads.OnPaid.subscribe(
      [&](const std::string& network, const std::string& format, const AdPaidData& d) {
        paid.push_back(network + " " + format + " " + d.AdUnit);
      });
  r.w.advance(6);  // loaded, and past the interval from the start
  // earned adds 0 or 1, so rewarded reaches 1 only by a granted reward, while closed counts calls.
  int closed = 0, rewarded = 0;
  ads.ShowInterstitial("inter_p", engine::Callback<>([&] { ++closed; }));
  r.w.advance(4);
  ads.ShowRewardedVideo(SupportedAdvertisers::AppLovin, "reward_p",
                        engine::Callback<bool>([&](bool earned) { rewarded += earned; }));
  r.w.advance(4);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(rewarded, 1);
  const std::string admobUnit = "ca-app-pub-0000000000000000/1000000002",
                    maxUnit = "00000000000000a3";
  EXPECT_EQ(paid, (std::vector<std::string>{"Admob Interstitial " + admobUnit,
                                            "AppLovin Rewarded " + maxUnit}));

  std::vector<std::string> impressions;
  for (const auto& line : engine::testing::readJsonLines(r.w.dataDir() / "analytics.jsonl")) {
    std::string event = line.value("event", "");
    if (event.rfind("ad_impression", 0) != 0) continue;
    std::string unit;
    for (const auto& p : line["params"])
      if (p["name"] == "ad_unit_name") unit = p["value"];
    impressions.push_back(event + " " + unit);
  }
  EXPECT_EQ(impressions, (std::vector<std::string>{
                             "ad_impression_admob " + admobUnit, "ad_impression " + admobUnit,
                             "ad_impression_max " + maxUnit, "ad_impression " + maxUnit}));

  std::vector<std::string> revenue;
  // Of the revenue field only its being a number is checked, not the amount; lines without
  // adRevenue are skipped.
  for (const auto& line : engine::testing::readJsonLines(r.w.dataDir() / "attribution.jsonl"))
    if (line.contains("adRevenue"))
      revenue.push_back(
          line["adRevenue"].get<std::string>() + " " + line["unit"].get<std::string>() + " " +
          line["placement"].get<std::string>() + " " + line["currency"].get<std::string>() + " " +
          (line["revenue"].is_number() ? "paid" : "no value"));
  EXPECT_EQ(revenue,
            (std::vector<std::string>{"admob_sdk " + admobUnit + " Interstitial USD paid",
                                      "applovin_max_sdk " + maxUnit + " Rewarded USD paid"}));
}

}  // namespace
}  // namespace game::testing

// The facade over the real adapters and the SDK stand-ins.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WiredRig.h"

namespace game::testing {
namespace {

TEST(AdsWired, WhenEveryNetworkFailsOrNeverAnswersEachInterstitialContinuationRunsOnce) {
  struct Row {
    const char* what;
    std::function<void(WiredRig&)> setUp;
    bool shows = false;  // the SDK is asked to show
  };
  const Row rows[] = {
      {"no fill", [](WiredRig& r) { r.everyFormat([](sdk::AdRates& p) { p.fillRate = 0; }); }},
      {"loads and SDK starts never answering",
       [](WiredRig& r) {
         r.admob().setInitLatency(1e9);
         r.max().setInitLatency(1e9);
         r.everyFormat([](sdk::AdRates& p) { p.latencyMin = p.latencyMax = 1e9; });
       }},
      {"every show failing",
       [](WiredRig& r) { r.everyFormat([](sdk::AdRates& p) { p.showFailRate = 1; }); }, true},
      {"offline throughout", [](WiredRig& r) { r.online(false); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WiredRig r;
    row.setUp(r);
    auto& ads = r.start();
    std::vector<int> runs(20, 0);
    // One request every 3 s of game time for a minute.
    for (std::size_t i = 0; i < runs.size(); ++i) {
      ads.ShowInterstitial("p" + std::to_string(i), engine::Callback<>([&runs, i] { ++runs[i]; }));
      r.w.advance(3);
    }
    r.w.advance(30);
    EXPECT_EQ(runs, std::vector<int>(20, 1));
    EXPECT_EQ(r.admob().recorder().calls("interstitial.show").size() > 0, row.shows);
    EXPECT_EQ(r.w.time().timeScale, 1);
    EXPECT_FALSE(r.overlayShown());
  }
}

}  // namespace
}  // namespace game::testing

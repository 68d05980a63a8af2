// Twenty passes with the ad networks failing in each way: play goes on, each continuation
// after an interstitial runs once, time runs at its normal pace and no overlay stays up.
#include <gtest/gtest.h>

#include <functional>

#include "PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/max/MaxSimulator.h"

namespace proofs {
namespace {

constexpr int kPasses = 20;

struct Failure {
  const char* name;
  app::NetworkMode network;
  std::function<void(sdk::AdRates&)> rates;  // applied to every format of both networks
};

class FailingNetworks : public ::testing::TestWithParam<Failure> {};

int events(const std::vector<std::string>& lines, const std::string& name) {
  int n = 0;
  for (const auto& l : lines)
    if (l.find("\"event\":\"" + name + "\"") != std::string::npos) ++n;
  return n;
}

// Off until the game lets twenty passes through with no ad shown: without ads the coins
// run out (no fill: pass 18, never answering: 16) and "More" then opens nothing; a show
// that always fails stops at pass 2; offline, "No internet" stands over the home view.
TEST_P(FailingNetworks, DISABLED_TwentyPassesGoOn) {
  const Failure& f = GetParam();
  PlaySession s({.seed = 21, .passes = kPasses, .network = f.network});
  if (f.rates) {
    s.engine().service<sdk::admob::AdSimulator>().everyProfile([&](auto& p) { f.rates(p); });
    s.engine().service<sdk::max::MaxSimulator>().everyProfile([&](auto& p) { f.rates(p); });
  }
  s.play(kPasses * 200.0);
  ASSERT_FALSE(s.player().stalled()) << s.lines("stalled:").front();
  EXPECT_EQ(s.player().passes(), kPasses);
  // The model-done and done-sticker interstitials each lead on to their screen once a pass.
  const auto logged = s.lines("firebase.analytics.logEvent");
  EXPECT_EQ(events(logged, "sticker_screen"), kPasses);
  EXPECT_EQ(events(logged, "collection_screen"), kPasses);
  EXPECT_EQ(s.engine().time().timeScale, 1.0);
  for (const char* overlay : {"PopupLoading", "NotRaycast", "NotRaycastItem"})
    EXPECT_EQ(s.engine().scenes().findObject(overlay), nullptr) << overlay;
  EXPECT_EQ(s.player().fullScreenAds(), 0);  // none could show
}

INSTANTIATE_TEST_SUITE_P(Modes, FailingNetworks,
                         ::testing::Values(Failure{"NoFill", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) { r.fillRate = 0; }},
                                           Failure{"NeverAnswering", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) {
                                                     r.latencyMin = r.latencyMax = 1e9;
                                                   }},
                                           Failure{"EveryShowFails", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) { r.showFailRate = 1; }},
                                           Failure{"Offline", app::NetworkMode::Off, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace proofs

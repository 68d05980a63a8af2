// Twenty passes with the ad networks failing in each way: play goes on, each continuation
// after an interstitial runs once, time runs at its normal pace and no overlay stays up.
#include <gtest/gtest.h>

#include <functional>

#include "PlaySession.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/json/Json.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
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

// With no rewarded video the coin offer gives no coins, only the kit's toast, so the eggs
// cost what they cost offline (the in-app default price, 0): the ads are what is tested.
void freeEggs(engine::Engine& e) {
  auto& firebase = e.service<sdk::firebase::FirebaseSimulator>();
  engine::Json values = engine::Json::object();
  for (const auto& [key, value] : firebase.serverValues()) values[key] = value;
  values["coin_get_more_egg"] = 0;
  firebase.setServerValues(values);
}

TEST_P(FailingNetworks, TwentyPassesGoOn) {
  const Failure& f = GetParam();
  PlaySession s({.seed = 21, .passes = kPasses, .network = f.network});
  if (f.rates) {
    s.engine().service<sdk::admob::AdSimulator>().everyProfile([&](auto& p) { f.rates(p); });
    s.engine().service<sdk::max::MaxSimulator>().everyProfile([&](auto& p) { f.rates(p); });
    freeEggs(s.engine());
  }
  s.play(kPasses * 200.0);
  ASSERT_FALSE(s.player().stalled()) << s.lines("stalled:").front();
  EXPECT_EQ(s.player().passes(), kPasses);
  // The model-done interstitial leads on to the stickers once a pass; the progress popup's
  // to the collection once each time the popup showed (a new hero while a theme is locked).
  const auto logged = s.lines("firebase.analytics.logEvent");
  EXPECT_EQ(events(logged, "sticker_screen"), kPasses);
  int progressShown = 0;
  for (const auto& l : logged)
    progressShown += l.find("\"funnel_user\"") != std::string::npos &&
                     l.find("\"value\":\"get_egg\"") != std::string::npos;
  EXPECT_GT(progressShown, 0);
  EXPECT_EQ(events(logged, "collection_screen"), progressShown);
  EXPECT_EQ(s.engine().time().timeScale, 1.0);
  for (const char* overlay : {"PopupLoading", "NotRaycast", "NotRaycastItem"})
    EXPECT_EQ(s.engine().scenes().findObject(overlay), nullptr) << overlay;
  EXPECT_EQ(s.player().fullScreenAds(), 0);  // none could show
}

const auto kName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, FailingNetworks,
                         ::testing::Values(Failure{"NeverAnswering", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) {
                                                     r.latencyMin = r.latencyMax = 1e9;
                                                   }},
                                           Failure{"EveryShowFails", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) { r.showFailRate = 1; }},
                                           Failure{"NoFill", app::NetworkMode::Local,
                                                   [](sdk::AdRates& r) { r.fillRate = 0; }},
                                           Failure{"Offline", app::NetworkMode::Off, nullptr}),
                         kName);

}  // namespace
}  // namespace proofs

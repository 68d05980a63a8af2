// The sample ad scene run as the program runs it: the services hub, consent, the facade
// over the real adapters and the simulated networks; its buttons are pressed once the ads
// are ready.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Network.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/AdSampleScene.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/Implementation.h"
#include "support/JsonLinesFile.h"
#include "support/World.h"

namespace {

using engine::Json;

struct SampleRun {
  std::vector<Json> analytics, attribution;
  std::int32_t coins = 0;
  int paid = 0;
  double timeScale = 0;
};

SampleRun runSample(const std::filesystem::path& dir) {
  engine::EngineOptions eo;
  eo.dataDir = dir.string();
  eo.seed = 7;
  SampleRun run;
  {
    engine::Engine engine(eo);
    engine.service<engine::KeyValueStore>();
    app::Network network(engine, app::NetworkMode::Local, true);
    game::registerAdSampleScene(engine.scenes());
    engine.scenes().loadSceneNow(game::kAdSampleScene);
    auto frames = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine.frame(1.0 / 60);
    };
    // Presses a button once it can be pressed, then lets the ad run its course.
    auto press = [&](engine::Ref<engine::Button> game::Implementation::*button) {
      auto* sample = engine.scenes().findObjectOfType<game::Implementation>();
      ASSERT_NE(sample, nullptr);
      for (int i = 0; i < 60 * 60 && !(sample->*button)->interactable; ++i) engine.frame(1.0 / 60);
      ASSERT_TRUE((sample->*button)->interactable);
      (sample->*button)->press();
      frames(35);
    };
    frames(40);  // the hub, consent, the first loads and the remote interval from the start
    game::Advertisements::Instance().OnPaid.subscribe(
        [&](const std::string&, const std::string&, const game::AdPaidData&) { ++run.paid; });
    press(&game::Implementation::intersttialButton);
    press(&game::Implementation::rewardedButton);
    run.coins = engine.scenes().findObjectOfType<game::Implementation>()->coins;
    run.timeScale = engine.time().timeScale;  // the consent form stopped time while it was up
    engine.quit();
  }
  run.analytics = engine::testing::readJsonLines(dir / "analytics.jsonl");
  run.attribution = engine::testing::readJsonLines(dir / "attribution.jsonl");
  return run;
}

std::string param(const Json& line, const char* name) {
  for (const auto& p : line["params"])
    if (p["name"] == name && p["value"].is_string()) return p["value"];
  return "";
}

TEST(AdSampleRun, EachImpressionIsLoggedByTheFacadeAndTheSampleAndBookedOnce) {
  auto dir = engine::testing::makeTempDir("ad-sample-run");
  SampleRun run = runSample(dir);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(run.coins, game::Implementation::kRewardCoins);
  EXPECT_EQ(run.timeScale, 1);
  ASSERT_GE(run.paid, 2);  // the interstitial and the rewarded video at least

  // The sample's own handlers send each step once, with the network's name.
  std::vector<std::string> closes;
  for (const auto& line : run.analytics) {
    std::string event = line.value("event", "");
    if (event == "ad_inter_closed" || event == "ad_reward_closed")
      closes.push_back(event + " " + param(line, "ad_platform"));
  }
  ASSERT_EQ(closes.size(), 2u);
  EXPECT_TRUE(closes[0] == "ad_inter_closed Admob" || closes[0] == "ad_inter_closed AppLovin")
      << closes[0];
  EXPECT_TRUE(closes[1] == "ad_reward_closed Admob" || closes[1] == "ad_reward_closed AppLovin")
      << closes[1];

  // Each impression twice, the facade's then the sample's: the network's event, then the
  // general one, for the same unit.
  std::vector<std::string> impressions;
  for (const auto& line : run.analytics) {
    std::string event = line.value("event", "");
    if (event.rfind("ad_impression", 0) == 0)
      impressions.push_back(event + " " + param(line, "ad_unit_name"));
  }
  ASSERT_EQ(impressions.size(), 4u * static_cast<std::size_t>(run.paid));
  for (std::size_t i = 0; i < impressions.size(); i += 4) {
    const std::string& first = impressions[i];
    EXPECT_TRUE(first.rfind("ad_impression_admob ", 0) == 0 ||
                first.rfind("ad_impression_max ", 0) == 0)
        << first;
    std::string unit = first.substr(first.find(' '));
    EXPECT_EQ(impressions[i + 1], "ad_impression" + unit);
    EXPECT_EQ(impressions[i + 2], first);
    EXPECT_EQ(impressions[i + 3], "ad_impression" + unit);
  }

  int revenueLines = 0;
  for (const auto& line : run.attribution)
    if (line.contains("adRevenue")) {
      ++revenueLines;
      EXPECT_TRUE(line["revenue"].is_number());
      EXPECT_EQ(line["currency"], "USD");
    }
  EXPECT_EQ(revenueLines, run.paid);
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "AdBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/EventList.h"
#include "engine/core/SceneManager.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LoadingScene.h"

namespace game {
namespace {

using testing::AdBridge;
using testing::AdBridgeRig;
using testing::ScriptedAds;
using Log = std::vector<std::string>;

// Fixed steps (0.02 s) that 0.05 s of game time take, counted from a step.
constexpr int kAnswerSteps = 3;

// The continuation of each kind of answer, timed in fixed steps from the request (or from
// the close of a shown ad): refused 2 steps + 0.05 s, shown 1 step + 0.05 s after the close.
TEST_F(AdBridge, PlacementsAnswerWithTheirDelays) {
  Advertisements& facade = startBridge();
  struct Row {
    const char* what;
    std::function<void(AdBridge&, Log&)> request;  // makes the request and any ad answer
    Log expected;
    int steps;  // from the request (or the close) to the continuation
  };
  auto inter = [](const char* placement) {
    return [placement](AdBridge& f, Log& got) {
      f.ads->ShowIntersitialAdWithCheck(placement, [&got] { got.push_back("closed"); });
    };
  };
  // A video shown, then closed with or without the reward.
  auto rewarded = [](bool reward) {
    return [reward](AdBridge& f, Log& got) {
      f.admob->rewardedReady = true;
      f.ads->ShowRewardedAdWithCheck(
          "reward_epic", [&got] { got.push_back("rewarded"); },
          [&got] { got.push_back("failed"); });
      f.w.physicsSteps(1);
      f.admob->rewardDone(reward);
    };
  };
  const Row rows[] = {
      {"interstitial refused", inter("inter_model_done"), {"closed"}, 2 + kAnswerSteps},
      {"interstitial shown and closed",
       [&](AdBridge& f, Log& got) {
         f.admob->interstitialReady = true;
         inter("inter_egg_done")(f, got);
         f.w.physicsSteps(1);
         ASSERT_EQ(f.calls("Admob.ShowInterstitial").size(), 1u);
         ASSERT_TRUE(got.empty());  // nothing until the ad closes
         f.admob->interstitialReady = false;
         f.admob->interClosed();
       },
       {"closed"},
       1 + kAnswerSteps},
      {"rewarded with the reward", rewarded(true), {"rewarded"}, 1 + kAnswerSteps},
      {"rewarded closed early: complete(false)", rewarded(false), {"failed"}, 1 + kAnswerSteps},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Log got;
    row.request(*this, got);
    EXPECT_EQ(stepsUntil([&] { return !got.empty(); }), row.steps);
    EXPECT_EQ(got, row.expected);
    w.advance(0.5);
    EXPECT_EQ(got, row.expected);  // once
  }
  EXPECT_EQ(facade.positionShowInterstitial, "inter_egg_done");
  // A rewarded success holds interstitials back through the bridge's own check.
  EXPECT_GE(ads->lastTimeShowRewardOrAppOpenAds, 1);
}

TEST_F(AdBridge, NoVideoMeansNoContinuationAndTheSkipSwitchRewardsAtOnce) {
  startBridge();
  Log got;
  ads->ShowRewardedAdWithCheck(
      "coin_offer", [&] { got.push_back("rewarded"); }, [&] { got.push_back("failed"); });
  w.advance(3);
  EXPECT_TRUE(got.empty());  // the toast instead
  auto& hub = engine::SceneObject::create("GameplayController").addComponent<GameplayController>();
  hub.debugTool_IsSkipAllAds = true;
  ads->ShowRewardedAdWithCheck("coin_offer", [&] { got.push_back("rewarded"); }, {});
  EXPECT_EQ(got, Log{"rewarded"});  // in the same call
  w.advance(1);
  EXPECT_TRUE(calls("Admob.ShowRewardVideo").empty());
}

TEST_F(AdBridge, EachRequestKeepsItsOwnContinuation) {
  settings["IntervalBetweenInterstitial"] = 100.0;
  startBridge();
  admob->interstitialReady = true;
  Log got;
  ads->ShowIntersitialAdWithCheck("inter_egg_done", [&] { got.push_back("first"); });
  w.physicsSteps(1);
  ads->ShowIntersitialAdWithCheck("inter_model_done", [&] { got.push_back("second"); });
  w.advance(1);
  EXPECT_EQ(got, Log{"second"});  // refused by the facade's gate; the first is still on screen
  admob->interClosed();
  w.advance(1);
  EXPECT_EQ(got, (Log{"second", "first"}));

  // A reward arriving while a newer rewarded request is still deferred stops only its own.
  admob->rewardedReady = true;
  ads->ShowRewardedAdWithCheck("x2_dailybonus", [&] { got.push_back("reward 1"); }, {});
  w.physicsSteps(2);
  ads->ShowRewardedAdWithCheck("reward_cash", [&] { got.push_back("reward 2"); }, {});
  engine::Callback<bool> first = std::move(admob->rewardDone);
  first(true);
  w.advance(1);
  EXPECT_EQ(calls("Admob.ShowRewardVideo").size(), 2u);
  admob->rewardDone(true);
  w.advance(1);
  EXPECT_EQ(got, (Log{"second", "first", "reward 1", "reward 2"}));
}

// A requester whose continuation is bound by name, as a scene binds it.
class Requester : public engine::Component {
  ENGINE_TYPE_METHODS(Requester, engine::Component)
 public:
  int answers = 0;
  void onAdClosed() { ++answers; }
};

void Requester::declareMethods(engine::MethodTable& t) {
  t.add("onAdClosed", &Requester::onAdClosed);
}

TEST_F(AdBridge, ARequesterGoneBeforeTheAnswerGetsNoCall) {
  startBridge();
  auto& gone = engine::SceneObject::create("Gone").addComponent<Requester>();
  auto& stays = engine::SceneObject::create("Stays").addComponent<Requester>();
  for (Requester* r : {&gone, &stays})
    ads->ShowIntersitialAdWithCheck("inter_coin_pack", engine::EventList<>().add(*r, "onAdClosed"));
  engine::destroy(gone.gameObject());
  w.advance(1);
  EXPECT_EQ(stays.answers, 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
}

// An adapter that offers ads and then fails every show.
class FailingAds : public ScriptedAds {
  ENGINE_TYPE(FailingAds, ScriptedAds)
 public:
  void ShowInterstitial(engine::Callback<> closed) override { closed(); }
  void ShowRewardVideo(engine::Callback<bool> done) override { done(false); }
};

TEST(AdRequests, NoNetworkThatWorksStillEndsEveryInterstitialOnce) {
  struct Row {
    const char* what;
    std::function<void(AdBridgeRig&)> setUp;
  };
  const Row rows[] = {
      {"empty waterfalls", [](AdBridgeRig& f) { f.settings = testing::settingsJson({}); }},
      {"gates shut",
       [](AdBridgeRig& f) {
         f.settings["IntervalInterstitialFromStart"] = 1e6;
         f.startBridge();
         f.admob->interstitialReady = f.applovin->interstitialReady = true;
       }},
      {"loads never complete", [](AdBridgeRig&) {}},
      {"every show fails",
       [](AdBridgeRig& f) {
         for (auto network : {SupportedAdvertisers::Admob, SupportedAdvertisers::AppLovin})
           Advertisements::SetAdapterFactory(network, [&f](engine::SceneObject& o) -> ICustomAds& {
             auto& a = o.addComponent<FailingAds>();
             a.log = &f.log;
             a.interstitialReady = a.rewardedReady = true;
             return a;
           });
       }},
      {"no ad side", [](AdBridgeRig& f) { engine::destroy(*f.bridge); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    AdBridgeRig f;
    row.setUp(f);
    if (!Advertisements::instance->valid()) f.startBridge();
    std::array<int, 20> closed{};
    int rewardAnswers = 0;
    for (int i = 0; i < 20; ++i) {
      f.ads->ShowIntersitialAdWithCheck("inter_model_done", [&closed, i] { ++closed[i]; });
      f.w.frame(0.007);
    }
    f.ads->ShowRewardedAdWithCheck(
        "reward_epic", [&] { ++rewardAnswers; }, [&] { ++rewardAnswers; });
    float before = f.w.time().time();
    f.w.advance(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(closed[i], 1) << "request " << i;
    EXPECT_LE(rewardAnswers, 1);
    EXPECT_GT(f.w.time().time(), before + 2.5f);  // game time keeps moving
  }
}

TEST_F(AdBridge, CheckTimeShowInter) {
  startBridge();
  struct Row {
    const char* what;
    float betweenInter, afterAppOpen, afterRewarded;
    int lastInter, lastReward;
    double now;
    bool expected;
  };
  const Row rows[] = {
      {"just after start", 30, 30, 30, -1000, -1000, 5, true},
      {"intervals beyond 1000 s plus the time since start", 1010, 0, 0, -1000, -1000, 5, false},
      {"rewarded 29 s ago, 30 needed", 0, 10, 30, -1000, 100, 129, false},
      {"rewarded 30 s ago", 0, 10, 30, -1000, 100, 130, true},
      {"the larger of the two counts", 0, 40, 30, -1000, 100, 139.5, false},
      {"interstitial 19 s ago, 20 needed", 20, 0, 0, 100, -1000, 119, false},
      {"interstitial 20 s ago", 20, 0, 0, 100, -1000, 120, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    rc->IntervalBetweenInterstitial = r.betweenInter;
    rc->IntervalBetweenInterstitialAppOpen = r.afterAppOpen;
    rc->IntervalBetweenInterstitialRewarded = r.afterRewarded;
    ads->lastTimeShowInter = r.lastInter;
    ads->lastTimeShowRewardOrAppOpenAds = r.lastReward;
    w.time().realTime = r.now;
    EXPECT_EQ(ads->CheckTimeShowInter(), r.expected);
    // CheckShowInter also needs an interstitial the facade would show.
    admob->interstitialReady = false;
    EXPECT_FALSE(ads->CheckShowInter("open"));
    admob->interstitialReady = true;
    EXPECT_EQ(ads->CheckShowInter("open"), r.expected);
  }
  // The stamps are whole seconds of real time.
  w.time().realTime = 250.9;
  ads->showInterSuccessful(true);
  ads->showRewardOrAppOpenAdsSuccessful(false);
  EXPECT_EQ(ads->lastTimeShowInter, 250);
  EXPECT_EQ(ads->lastTimeShowRewardOrAppOpenAds, 250);
}

TEST_F(AdBridge, BannerAndMediumRectangle) {
  startBridge();
  log.clear();
  ads->ShowBannerAdDelay(2);
  w.advance(1.9);
  EXPECT_TRUE(log.empty());
  w.advance(0.2);
  EXPECT_EQ(log, Log{"Admob.ShowBanner"});
  ads->HideBannerAD();
  EXPECT_EQ(calls("AppLovin.HideBanner").size(), 1u);  // every network
  log.clear();
  ads->hideMREC();  // none shown: nothing, and no banner either
  ads->showMREC();  // none ready: nothing
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ads->isShowMREC);
  // A controller switched off forgets a banner still waiting.
  ads->ShowBannerAdDelay(1);
  ads->setEnabled(false);
  w.advance(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(AdBridge, AppOpenForTheBootSceneAndOnResume) {
  Advertisements& facade = startBridge();
  admob->appOpenReady = true;
  bridge->ShowAppOpenAd(true);  // no boot scene runs
  rc->IntervalBetweenAppOpen = 30;
  w.time().realTime = 29.5;
  bridge->ShowAppOpenAd(false);  // 29 whole seconds: too early
  EXPECT_TRUE(calls("Admob.ShowAppOpenAd").empty());
  EXPECT_TRUE(ads->checkAppOpenAds());

  engine::SceneObject::create("LoadingScene").addComponent<LoadingScene>();
  ads->showAppOpenAds();  // session 3 + 1 reaches the remote 0
  w.frame();
  EXPECT_EQ(calls("Admob.ShowAppOpenAd"), Log{"Admob.ShowAppOpenAd"});
  EXPECT_EQ(facade.positionShowAppOpen, "open");
  EXPECT_EQ(w.console().count("On App Open Advertisements.Instance.ShowAppOpenAd();"), 1);
  // One ask per controller: it stays marked as showing.
  EXPECT_FALSE(ads->checkAppOpenAds());
  w.time().realTime = 40;
  bridge->ShowAppOpenAd(false);
  w.frame();
  EXPECT_EQ(calls("Admob.ShowAppOpenAd").size(), 1u);

  // Resume mode once the interval has passed (the mark cleared by hand).
  bridge->isShowingAppOpenAd = false;
  bridge->ShowAppOpenAd(false);
  w.frame();
  EXPECT_EQ(calls("Admob.ShowAppOpenAd").size(), 2u);
  EXPECT_EQ(facade.positionShowAppOpen, "resume");
}

TEST_F(AdBridge, OnlyTheOpenPlacementReleasesTheHeldGameplayScene) {
  startBridge();
  bridge->activeSceneGameplay("open");  // no boot scene: nothing to release
  w.engine().scenes().registerScene("Gameplay", [] { engine::SceneObject::create("gameplay"); });
  auto& boot = engine::SceneObject::create("LoadingScene").addComponent<LoadingScene>();
  boot.async = w.engine().scenes().loadSceneAsync("Gameplay");
  boot.async->allowSceneActivation = false;
  bridge->activeSceneGameplay("resume");
  EXPECT_FALSE(boot.async->allowSceneActivation);
  bridge->activeSceneGameplay("open");
  EXPECT_TRUE(boot.async->allowSceneActivation);
}

}  // namespace
}  // namespace game

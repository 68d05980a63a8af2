/*
 * Drives the facade's show calls against adapters whose readiness, answers and endings the tests
 * set by hand, then compares callbacks, stamps and the log of adapter calls. An interstitial
 * request first meets the interval gates: a refusal runs its callback at once, while an accepted
 * one is stamped and may wait behind the loading overlay before an adapter is called. Banners go
 * down a waterfall of networks until one answers yes. Settings are filled in before start(), and
 * the tests step time by hand. Table tests build a fresh rig per row, which keeps stamps and logs
 * apart.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "AdsRig.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/kit/core/ToastNoVideo.h"

namespace game {
namespace {

using testing::AdsFixture;
using Log = std::vector<std::string>;

struct Show : AdsFixture {
  Advertisements& ads() { return *Advertisements::instance.get(); }
  bool toastShown() { return OrvCommon::UI()->goToastNoVideo->gameObject().activeSelf(); }
};

// Each row gives both gates the same numbers, so the inter column is the expected answer for both.
// The limits are inclusive: 30 s ago passes when 30 are needed, and 20 s ago does not. The start
// interval is measured against the game time, with 100 short of 101 but past 99.
TEST(AdsGates, OnGameTime) {
  // Stamps are seconds before "now" (game time 100); -1 means never shown.
  struct Row {
    const char* what;
    float fromStart, betweenAppOpen, betweenInter, betweenRewarded;
    float appOpenAgo, interAgo, rewardedAgo;
    bool inter;
  };
  const Row rows[] = {
      {"before the start interval", 101, 0, 0, 0, -1, -1, -1, false},
      {"after the start interval", 99, 0, 0, 0, -1, -1, -1, true},
      {"app open 20 s ago, 30 needed", 0, 30, 0, 0, 20, -1, -1, false},
      {"app open 30 s ago, 30 needed", 0, 30, 0, 0, 30, -1, -1, true},
      {"interstitial too recent", 0, 0, 5, 0, -1, 4, -1, false},
      {"rewarded holds interstitials back", 0, 0, 0, 8, -1, -1, 4, false},
      {"rewarded long enough ago", 0, 0, 0, 8, -1, -1, 8, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    f.settings["IntervalInterstitialFromStart"] = r.fromStart;
    f.settings["IntervalBetweenInterstitialAppOpen"] = r.betweenAppOpen;
    f.settings["IntervalBetweenInterstitial"] = r.betweenInter;
    f.settings["IntervalBetweenInterstitialRewarded"] = r.betweenRewarded;
    // The same rows read for app-open ads through their own intervals.
    f.settings["IntervalAppOpenFromStart"] = r.fromStart;
    f.settings["IntervalBetweenAppOpen"] = r.betweenAppOpen;
    f.settings["IntervalBetweenAppOpenInterstitial"] = r.betweenInter;
    f.settings["IntervalBetweenAppOpenRewarded"] = r.betweenRewarded;
    auto& ads = f.start();
    f.admob->interstitialReady = true;
    f.w.time().gameTime = 100;
    // A stamp is an absolute game time: 20 s ago becomes 80, and never becomes 0, the value the
    // gates read as not shown yet.
    auto stamp = [](float ago) { return ago < 0 ? 0.0f : 100 - ago; };
    ads.timeShowAppOpen = stamp(r.appOpenAgo);
    ads.timeShowInterstitial = stamp(r.interAgo);
    ads.timeShowRewarded = stamp(r.rewardedAgo);
    // Both gates are read before the request, because an accepted interstitial stamps itself and
    // would change the answers.
    EXPECT_EQ(ads.CanShowInterstitial(), r.inter);
    EXPECT_EQ(ads.CanShowOpenAd(), r.inter);
    int closed = 0;
    ads.ShowInterstitial("p", engine::Callback<>([&] { ++closed; }));
    EXPECT_EQ(closed, r.inter ? 0 : 1);  // a refused request is answered at once
    f.w.frame();
    EXPECT_EQ(f.calls("Admob.ShowInterstitial").size(), r.inter ? 1u : 0u);
  }
}

// Each interval belongs to one gate: set alone, it holds back only its own format.
TEST(AdsGates, EachIntervalHoldsBackOnlyItsOwnFormat) {
  struct Row {
    const char* interval;
    const char* stamp;  // the format shown 20 s ago
    bool inter, appOpen;
  };
  const Row rows[] = {
      {"IntervalBetweenInterstitialAppOpen", "appOpen", false, true},
      {"IntervalBetweenInterstitial", "interstitial", false, true},
      {"IntervalBetweenInterstitialRewarded", "rewarded", false, true},
      {"IntervalBetweenAppOpen", "appOpen", true, false},
      {"IntervalBetweenAppOpenInterstitial", "interstitial", true, false},
      {"IntervalBetweenAppOpenRewarded", "rewarded", true, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.interval);
    testing::AdsRig f;
    for (const char* key : {"IntervalInterstitialFromStart", "IntervalAppOpenFromStart",
                            "IntervalBetweenInterstitialAppOpen", "IntervalBetweenInterstitial",
                            "IntervalBetweenInterstitialRewarded", "IntervalBetweenAppOpen",
                            "IntervalBetweenAppOpenInterstitial", "IntervalBetweenAppOpenRewarded"})
      f.settings[key] = 0;
    // The other seven are zero, so a refusal can come only from this one: 20 s have passed and 30
    // are needed. A gate reading the wrong interval or stamp would answer the other way.
    f.settings[r.interval] = 30;
    auto& ads = f.start();
    f.w.time().gameTime = 100;
    // Made a std::string because == on two const char* compares addresses. The conditional below
    // yields the stamp itself, not a copy, so 80 lands in the chosen field.
    const std::string stamp = r.stamp;
    (stamp == "appOpen"        ? ads.timeShowAppOpen
     : stamp == "interstitial" ? ads.timeShowInterstitial
                               : ads.timeShowRewarded) = 80;
    EXPECT_EQ(ads.CanShowInterstitial(), r.inter);
    EXPECT_EQ(ads.CanShowOpenAd(), r.appOpen);
  }
}

// Without its stamp a shown interstitial would let the next one through at once.
TEST(AdsGates, EveryInterstitialEntryPointStampsItsShow) {
  struct Row {
    const char* what;
    std::function<void(Advertisements&, int&)> show;
  };
  const Row rows[] = {
      {"position", [](Advertisements& a, int& n) { a.ShowInterstitial("p", [&n] { ++n; }); }},
      {"placement",
       [](Advertisements& a, int& n) { a.ShowInterstitialWithPlacement("p", [&n] { ++n; }); }},
      {"text callback",
       [](Advertisements& a, int& n) {
         a.ShowInterstitial("p", engine::Callback<std::string>([&n](std::string) { ++n; }));
       }},
      {"named network",
       [](Advertisements& a, int& n) {
         a.ShowInterstitial(SupportedAdvertisers::Admob, "p", [&n] { ++n; });
       }},
      {"while loading",
       [](Advertisements& a, int& n) { a.ShowInterstitialWhenLoading("p", [&n] { ++n; }); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    f.settings["IntervalInterstitialFromStart"] = 0;
    f.settings["IntervalBetweenInterstitial"] = 30;
    auto& ads = f.start();
    f.admob->interstitialReady = true;
    f.w.time().gameTime = 100;
    int closed = 0;
    r.show(ads, closed);
    // Checked before a frame has run: the stamp is set on acceptance, not when the ad opens or
    // closes.
    EXPECT_EQ(ads.timeShowInterstitial, 100.0f);
    f.w.frame();
    ASSERT_EQ(f.calls("Admob.ShowInterstitial").size(), 1u);  // any of its forms
    int second = 0;
    ads.ShowInterstitial("p", [&second] { ++second; });
    EXPECT_EQ(second, 1);  // refused by the interval, answered at once
  }
}

// The start interval refuses 1 s, short of 2, and lets 3 s pass. The stamp is then 3, so 7.5 gives
// 4.5 s of the 5 needed and 8 gives exactly 5, which passes. Switched off, the gate refuses
// although the time would allow it.
TEST_F(Show, CollapsibleGate) {
  settings["useAdmobCollapsibleBanner"] = true;
  settings["intervalCollapsibleBannerFromStart"] = 2.0;
  settings["intervalBetweenCollapsibleBanner"] = 5.0;
  auto& a = start();
  w.time().gameTime = 1;
  EXPECT_FALSE(a.CanShowCollapsibleBanner());
  w.time().gameTime = 3;
  EXPECT_TRUE(a.CanShowCollapsibleBanner());
  a.SetTimeShowCollapsibleBanner();
  w.time().gameTime = 7.5;
  EXPECT_FALSE(a.CanShowCollapsibleBanner());
  w.time().gameTime = 8;
  EXPECT_TRUE(a.CanShowCollapsibleBanner());
  a.useAdmobCollapsibleBanner = false;
  EXPECT_FALSE(a.CanShowCollapsibleBanner());
  a.ShowBannerCollap();  // no reload; the waterfall runs
  EXPECT_TRUE(calls("Admob.ForceReload").empty());
  EXPECT_EQ(calls("Admob.ShowBanner").size(), 1u);
}

TEST_F(Show, DebugModeAnswersAtOnceAndBlocksTheBannerWaterfall) {
  settings["debugMode"] = true;
  auto& a = start();
  // Ads are made ready so that the absence of show calls proves debug mode is holding them back,
  // not a lack of ads.
  admob->interstitialReady = admob->appOpenReady = true;
  std::vector<std::string> answers;
  a.ShowInterstitial("p", engine::Callback<>([&] { answers.push_back("closed"); }));
  a.ShowInterstitial("p",
                     engine::Callback<std::string>([&](std::string t) { answers.push_back(t); }));
  a.ShowAppOpenAdWithNoConditions("p", [&] { answers.push_back("app open"); });
  a.ShowRewardedVideo("p", [&](bool r) { answers.push_back(r ? "granted" : "no"); });
  a.ShowAppOpenAd("p");
  a.ShowBanner();
  w.frames(2);
  EXPECT_EQ(answers, (Log{"closed", "Unknown", "app open", "granted"}));
  EXPECT_EQ(log, (Log{"Admob.InitializeAds(1,0)", "AppLovin.InitializeAds(1,0)"}));
  a.ShowBanner(SupportedAdvertisers::AppLovin);  // not blocked
  EXPECT_EQ(calls("AppLovin.ShowBanner").size(), 1u);
}

TEST_F(Show, DebugModeStaysOffWhileDebugModesAreDisabled) {
  settings["debugMode"] = true;
  OrvCommon::Instance().Initialize();
  // Set before start(), where debugMode takes its value; the setting asks for true and this switch
  // overrules it.
  OrvCommonConst::DisableAllDebugMode = true;
  EXPECT_FALSE(start().debugMode);
}

// Two kinds of no ad are kept apart. With no rewarded network configured the reward is granted at
// once; with networks that have nothing ready the caller's callback is not run at all, and the
// toast, which comes up within a few frames, is the sole answer.
TEST_F(Show, RewardedGrantsWithoutNetworksAndShowsOnlyTheToastWhenNoneIsReady) {
  settings = testing::settingsJson({{"Admob", {1, 1, 0, 1, 1, 0}}});
  auto& a = start();
  int granted = 0;
  a.ShowRewardedVideo("p", [&](bool r) { granted += r; });
  EXPECT_EQ(granted, 1);  // no rewarded network

  testing::AdsRig f;
  auto& b = f.start();
  int calls = 0;
  b.ShowRewardedVideo("p", [&](bool) { ++calls; });
  EXPECT_FALSE(OrvCommon::UI()->goToastNoVideo->gameObject().activeSelf());
  f.w.frames(3);
  EXPECT_TRUE(OrvCommon::UI()->goToastNoVideo->gameObject().activeSelf());
  EXPECT_EQ(OrvCommon::UI()->goToastNoVideo->text->text, "Video is not ready yet");
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(b.positionShowRewarded);
}

TEST_F(Show, RewardedPicksTheFirstReadyNetworkAndPassesTheOutcome) {
  auto& a = start();
  applovin->rewardedReady = true;
  w.frame();  // a stamp at game time 0 would read as never
  std::vector<bool> outcomes;
  a.ShowRewardedVideoWithPlacement([&](bool r) { outcomes.push_back(r); }, "shop");
  w.frame();
  EXPECT_EQ(calls("AppLovin.ShowRewardVideo"), (Log{"AppLovin.ShowRewardVideo(shop)"}));
  EXPECT_EQ(a.positionShowRewarded, "shop");
  EXPECT_GT(a.timeShowRewarded, 0.0f);
  applovin->rewardDone(false);
  EXPECT_EQ(outcomes, (std::vector<bool>{false}));
  // The named variant falls back to the waterfall when its network has none.
  a.ShowRewardedVideo(SupportedAdvertisers::Admob, "p", [&](bool r) { outcomes.push_back(r); });
  w.frame();
  EXPECT_EQ(calls("AppLovin.ShowRewardVideo").size(), 2u);
}

TEST(AdsOverlay, WaitsInRealTimeAndEveryEndHidesIt) {
  struct Row {
    const char* what;
    SupportedAdTypes type;
    std::function<void(testing::AdsRig&)> end;
  };
  const Row rows[] = {
      {"interstitial opens", SupportedAdTypes::Interstitial,
       [](testing::AdsRig&) { Advertisements::Instance().HandleInterstitialOpen({}); }},
      {"interstitial fails", SupportedAdTypes::Interstitial,
       [](testing::AdsRig&) { Advertisements::Instance().HandleInterstitialShowFailed({}); }},
      {"interstitial closes", SupportedAdTypes::Interstitial,
       [](testing::AdsRig& s) { s.admob->interClosed(); }},
      {"rewarded opens", SupportedAdTypes::Rewarded,
       [](testing::AdsRig&) { Advertisements::Instance().HandleRewardedOpen({}); }},
      {"rewarded fails", SupportedAdTypes::Rewarded,
       [](testing::AdsRig&) { Advertisements::Instance().HandleRewardShowFailed({}); }},
      {"rewarded closes", SupportedAdTypes::Rewarded,
       [](testing::AdsRig& s) { s.admob->rewardDone(true); }},
      {"app open fails", SupportedAdTypes::AppOpen,
       [](testing::AdsRig&) { Advertisements::Instance().HandleAppOpenShowFailed({}); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig s;
    s.settings["enableLoadingShow"] = true;
    s.settings["timeLoadingShow"] = 1.0;
    auto& a = s.start();
    s.admob->interstitialReady = s.admob->rewardedReady = s.admob->appOpenReady = true;
    s.w.frame();
    s.w.time().timeScale = 0;  // the wait is real time
    if (r.type == SupportedAdTypes::Interstitial) a.ShowInterstitial("p", engine::Callback<>());
    if (r.type == SupportedAdTypes::Rewarded) a.ShowRewardedVideo("p", nullptr);
    if (r.type == SupportedAdTypes::AppOpen) a.ShowAppOpenAd("p");
    EXPECT_TRUE(s.overlayShown());
    // With the wait at 1.0 s, 0.9 s shows nothing yet and 0.9 + 0.2 = 1.1 s is past it. The log
    // goes from 2 entries to 3 by the one show call.
    s.w.advance(0.9);
    EXPECT_EQ(s.log.size(), 2u);  // only the two starts
    s.w.advance(0.2);
    EXPECT_EQ(s.log.size(), 3u);
    // Calling the adapter does not lower the overlay; it stays up until the ad reports back, which
    // leaves no gap between overlay and ad.
    EXPECT_TRUE(s.overlayShown());
    r.end(s);
    EXPECT_FALSE(s.overlayShown());
  }
}

// 60 s are asked for, but the ad is shown between 19.9 and 20.1 s: the wait is cut near 20 s, so
// that the ad does not come up after the overlay has gone.
TEST_F(Show, OverlayWaitNeverOutlastsTheOverlay) {
  settings["enableLoadingShow"] = true;
  settings["timeLoadingShow"] = 60.0;
  auto& a = start();
  admob->interstitialReady = true;
  w.frame();
  a.ShowInterstitial("p", engine::Callback<>());
  w.advance(19.9);
  EXPECT_TRUE(calls("Admob.ShowInterstitial").empty());
  w.advance(0.2);
  EXPECT_EQ(calls("Admob.ShowInterstitial").size(), 1u);
}

TEST_F(Show, RewardedGoneAtShowTimeHidesTheOverlayAndShowsTheToast) {
  settings["enableLoadingShow"] = true;
  auto& a = start();
  admob->rewardedReady = true;
  int calls = 0;
  a.ShowRewardedVideo("p", [&](bool) { ++calls; });
  // The ad disappears during the overlay's wait, after the request was accepted, so readiness has
  // to be asked again at show time.
  admob->rewardedReady = false;
  w.advance(1.2);
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(toastShown());
  // this-> is needed because the local counter calls hides the fixture's method of that name.
  EXPECT_TRUE(this->calls("Admob.ShowRewardVideo").empty());
  EXPECT_EQ(calls, 0);
}

TEST_F(Show, AppOpenGoneAtShowTimeHidesTheOverlayAtOnce) {
  settings["enableLoadingShow"] = true;
  auto& a = start();
  admob->appOpenReady = true;
  w.frame();
  a.ShowAppOpenAd("p");
  EXPECT_TRUE(overlayShown());
  admob->appOpenReady = false;
  w.advance(1.2);
  EXPECT_FALSE(overlayShown());
  EXPECT_TRUE(calls("Admob.ShowAppOpenAd").empty());
  EXPECT_FALSE(toastShown());
}

// In every row the callback must run once and find the overlay already down, so a caller can
// resume play from inside it. The atShow hook changes things after the request was made, which is
// how an ad can be ready when asked for and gone at show time.
TEST(AdsNoNetwork, EachInterstitialCallbackRunsExactlyOnceAndTheOverlayNeverOutlivesIt) {
  struct Row {
    const char* what;
    std::function<void(testing::AdsRig&)> setUp;   // before the start
    std::function<void(testing::AdsRig&)> ready;   // after it
    std::function<void(testing::AdsRig&)> atShow;  // once the request is accepted
  };
  auto none = [](testing::AdsRig&) {};
  const Row rows[] = {
      {"no asset", [](testing::AdsRig& f) { f.settings = nullptr; }, none, none},
      {"empty waterfalls",
       [](testing::AdsRig& f) {
         f.settings = testing::settingsJson({{"Admob", {0, 0, 0, 0, 0, 0}}});
       },
       none, none},
      {"never ready", none, none, none},
      {"every show failing", none,
       [](testing::AdsRig& f) {
         f.admob->interstitialReady = f.applovin->interstitialReady = true;
       },
       [](testing::AdsRig& f) { f.admob->interstitialReady = false; }},
      {"an ad gone at show time", none,
       [](testing::AdsRig& f) { f.admob->interstitialReady = true; },
       [](testing::AdsRig& f) { engine::destroy(*f.admob); }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    testing::AdsRig f;
    r.setUp(f);
    // Indexing a null JSON value for writing would turn it into an object, and the row without an
    // asset would then get settings after all.
    bool asset = !f.settings.is_null();
    if (asset) f.settings["enableLoadingShow"] = true;
    auto& a = f.start(true, asset);
    r.ready(f);
    f.w.frame();
    int closed = 0;
    // Starts as true so that the check below also fails if the callback does not run.
    bool overlayAtClose = true;
    a.ShowInterstitial("p", engine::Callback<>([&] {
                         ++closed;
                         overlayAtClose = f.overlayShown();
                       }));
    r.atShow(f);
    // Longer than the 20 s or so at which the overlay's wait is cut, so a late second callback or
    // a leftover overlay would show.
    f.w.advance(25);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(overlayAtClose);
    EXPECT_FALSE(f.overlayShown());
  }
}

// The exception is caught around the callback and logged as an error, so it does not travel up
// through the adapter that reported the close.
TEST_F(Show, AFailingCallerCallbackStaysInsideIt) {
  auto& a = start();
  admob->interstitialReady = true;
  w.frame();
  a.ShowInterstitial("p", engine::Callback<>([] { throw std::runtime_error("boom"); }));
  w.frame();
  EXPECT_NO_THROW(admob->interClosed());
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "boom"), 1);
}

TEST_F(Show, AcceptedInterstitialStampsAndShowsThroughTheNamedNetwork) {
  settings["debugLog"] = true;
  auto& a = start();
  applovin->interstitialReady = true;
  w.frame();
  int closed = 0;
  a.ShowInterstitial(SupportedAdvertisers::AppLovin, "level_end",
                     engine::Callback<>([&] { ++closed; }));
  w.frame();
  EXPECT_EQ(calls("AppLovin.ShowInterstitial").size(), 1u);
  EXPECT_EQ(a.positionShowInterstitial, "level_end");
  EXPECT_GT(a.timeShowInterstitial, 0.0f);
  EXPECT_EQ(w.console().count("Interstitial from AppLovin is available"), 1);
  applovin->interClosed();
  EXPECT_EQ(closed, 1);
  a.ShowInterstitialWithPlacement("again", engine::Callback<>());
  w.frame();
  EXPECT_EQ(calls("AppLovin.ShowInterstitial(again)").size(), 1u);
  EXPECT_EQ(a.positionShowInterstitial, "again");
}

TEST_F(Show, BannerWaterfallFallsThroughAndStopsOnceHidden) {
  settings["debugLog"] = true;
  auto& a = start();
  admob->bannerAnswer = false;  // no unit id: answers at once
  applovin->bannerAnswer = false;
  a.ShowBanner();
  EXPECT_EQ(calls("Admob.ShowBanner").size() + calls("AppLovin.ShowBanner").size(), 2u);
  EXPECT_FALSE(a.IsBannerOnScreen());
  EXPECT_EQ(w.console().count("No Banners Available"), 1);

  applovin->bannerAnswer = true;
  a.ShowBanner();
  EXPECT_TRUE(a.IsBannerOnScreen());
  EXPECT_EQ(a.currentBannerAdvertiser, engine::Ref<ICustomAds>(applovin));
  EXPECT_EQ(a.GetBannerHeight(), 100.0f);
  applovin->height = 150;
  EXPECT_EQ(a.GetBannerHeight(), 150.0f);

  // An empty optional makes the adapter hold its answer until bannerResult is called, which leaves
  // room to hide the banner while the request is pending.
  admob->bannerAnswer.reset();  // held
  log.clear();
  a.ShowBanner();
  a.HideBanner();
  // A no would otherwise move on to AppLovin. After HideBanner it must not, or a banner would
  // appear after the caller had asked for none; the log therefore holds no AppLovin.ShowBanner.
  admob->bannerResult(false);
  EXPECT_EQ(w.console().count("Stop Loading Banners"), 1);
  EXPECT_EQ(log, (Log{"Admob.ShowBanner", "Admob.HideBanner", "AppLovin.HideBanner"}));
}

TEST_F(Show, BannerComesBackHalfASecondAfterAFullScreenAd) {
  auto& a = start();
  admob->bannerAnswer = true;
  a.ShowBanner();
  a.HideBanner();
  log.clear();
  w.time().timeScale = 0;  // real time
  // No ShowBanner call follows here: closing the interstitial alone brings the banner back. At
  // 0.45 s it is still away; at 0.45 + 0.1 = 0.55 s the half second is over, even with the time
  // scale at 0.
  a.HandleInterstitialClosed({});
  w.advance(0.45);
  EXPECT_TRUE(log.empty());
  w.advance(0.1);
  EXPECT_EQ(log, (Log{"Admob.ShowBanner"}));
  EXPECT_EQ(w.console().count("Force Show Banner True"), 1);
}

TEST_F(Show, LoadingTimeWaitShowsTheAppOpenAdOnceWithinItsBudget) {
  settings["IntervalAppOpenFromStart"] = 1.0;
  auto& a = start();
  int done = 0;
  a.ShowAppOpenWhenLoading([&] { ++done; });
  // The ad turns ready 0.35 s into the wait and is shown by 0.5 s, so readiness is asked again
  // while waiting, not just at the start.
  w.advance(0.35);
  admob->appOpenReady = true;
  w.advance(0.15);
  EXPECT_EQ(calls("Admob.ShowAppOpenAd(cb)").size(), 1u);
  EXPECT_EQ(a.positionShowAppOpen, "loaing|||start_init_ads");
  EXPECT_TRUE(a.IsShowAppOpenWhenLoadingDone());
  // Shown is not finished: the callback waits for the ad to close. It runs straight away only when
  // the waiting time has been used up already, as in the next request.
  EXPECT_EQ(done, 0);
  admob->appOpenClosed();
  EXPECT_EQ(done, 1);
  a.ShowAppOpenWhenLoading([&] { ++done; });  // the budget is spent
  EXPECT_EQ(done, 2);
  // The interstitial wait without any ready: its callback when the budget runs out.
  a.ShowInterstitialWhenLoading([&] { ++done; });
  // 0.9 s is still inside the budget and 0.9 + 0.3 = 1.2 s is past it; with no ad ready the
  // callback runs once the time is gone.
  w.advance(0.9);
  EXPECT_EQ(done, 2);
  w.advance(0.3);
  EXPECT_EQ(done, 3);
}

// onApplicationPause(false) is the return to the app. The first return comes before gameplay has
// allowed app-open ads and the pause itself is no return, so of the three calls only the last
// shows one.
TEST_F(Show, AppOpenOnResumeOnlyInGameplay) {
  auto& a = start();
  admob->appOpenReady = true;
  w.frame();
  a.onApplicationPause(false);
  w.frame();
  EXPECT_TRUE(calls("Admob.ShowAppOpenAd").empty());
  a.SetCanShowAppopenInGameplay(true);
  a.onApplicationPause(true);
  w.frame();
  EXPECT_TRUE(calls("Admob.ShowAppOpenAd").empty());
  a.onApplicationPause(false);
  w.frame();
  EXPECT_EQ(calls("Admob.ShowAppOpenAd"), (Log{"Admob.ShowAppOpenAd"}));
  EXPECT_EQ(a.positionShowAppOpen, "resume|||");
}

TEST_F(Show, NativeContentComesFromTheFirstAdMobEntry) {
  auto& a = start();
  auto& panel = engine::SceneObject::create("Panel");
  // At this point no native ad has been asked for, so there is no current network to register with
  // and the call ends in a warning.
  a.NativeAdRegisterObject(panel);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "[Error] Current Native Advertiser NULL"),
            1);
  admob->native = std::make_shared<NativeAdData>();
  admob->nativeReady = true;
  EXPECT_TRUE(a.IsNativeAdReady());
  EXPECT_EQ(a.GetNativeData("win"), admob->native);
  EXPECT_EQ(a.positionShowNativeAd, "win");
  a.NativeAdRegisterObject(NativeAdComponentType::CTA, panel);
  EXPECT_EQ(calls("Admob.Register"), (Log{"Admob.RegisterTyped"}));
  EXPECT_FALSE(a.IsMrecReady());  // no AppLovin MREC entry
}

}  // namespace
}  // namespace game

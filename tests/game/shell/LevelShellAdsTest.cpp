// The level shell's ad steps over the bridge and a facade with scripted networks: the win
// screen's native ad and continuations that come back after the shell is gone.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdBridge.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace game {
namespace {

using engine::SceneObject;

// Builds the whole Gameplay scene over the scripted ad networks. The bridge is started before the
// scene is built, and the half second at the end lets the start-up steps of the scene's objects
// run before a test acts.
struct LevelAds : ::testing::Test, testing::AdBridgeRig {
  CoreGameplay_Controller* shell = nullptr;
  SceneObject* native = nullptr;

  LevelAds() {
    registerScenes(w.engine().scenes());
    startBridge();
    {
      // Objects created while the scope lives belong to the scene being built; the inner braces
      // end it before the singletons are read.
      engine::SceneManager::BuildScope scope(w.engine().scenes());
      buildGameplay();
    }
    shell = CoreGameplay_Controller::instance->get();
    native = &shell->nativeAd_PopupWin->gameObject();
    w.advance(0.5);
  }
  // Wins with the W key, then gives the request 0.2 s to reach the network. The close callback is
  // set only when an interstitial was shown, so the check lets a test without a ready interstitial
  // use the same helper.
  void winThroughTheAd() {
    w.key(engine::KeyCode::W);
    w.advance(0.2);
    if (admob->interClosed) admob->interClosed();
  }
};

TEST_F(LevelAds, AReadyNativeAdTakesThePicturesPlaceUnlessTheSettingsAreOpen) {
  admob->interstitialReady = true;
  admob->nativeReady = true;
  winThroughTheAd();
  // The win screen first shows the screenshot. The two checks, 1.5 s and 5 s after the ad closed,
  // bracket the moment the native ad replaces it.
  w.advance(1.5);
  EXPECT_TRUE(shell->winPanel->gameObject().activeSelf());
  EXPECT_TRUE(shell->screenshotPos->activeSelf());
  EXPECT_FALSE(native->activeSelf());
  w.advance(3.5);
  EXPECT_FALSE(shell->screenshotPos->activeSelf());
  EXPECT_TRUE(native->activeSelf());
}

TEST_F(LevelAds, WithTheSettingsOpenTheNativeAdStaysHidden) {
  admob->nativeReady = true;
  winThroughTheAd();
  w.advance(1.5);
  // The settings are opened after the win screen is up but before the swap, so the check has to
  // happen at swap time. The picture still goes away; just the ad is held back.
  UIController::instance->get()->settingPanel->gameObject().setActive(true);
  w.advance(3.5);
  EXPECT_FALSE(shell->screenshotPos->activeSelf());
  EXPECT_FALSE(native->activeSelf());
}

// The win's and the lose's continuations hold the shell by a Ref.
struct GoneShell : LevelAds, ::testing::WithParamInterface<engine::KeyCode> {};

// Runs once for a win and once for a loss. The interstitial is left open, the shell is destroyed
// under it, and the close then calls a continuation whose owner no longer exists.
TEST_P(GoneShell, AnAdThatClosesAfterTheShellIsGoneDoesNothing) {
  admob->interstitialReady = true;
  w.key(GetParam());
  w.advance(0.2);
  // Without a pending close callback the rest of the test would pass while proving nothing.
  ASSERT_TRUE(admob->interClosed);
  const engine::Ref<CoreGameplay_Controller> gone(shell);
  engine::destroy(shell->gameObject());
  // Destruction takes effect by the end of the frame, after which the Ref reads as empty.
  w.frame();
  ASSERT_FALSE(gone);
  admob->interClosed();
  // Eight seconds outlast the win screen's delays, so a step still scheduled for the lost shell
  // would show up as an error line or a second interstitial.
  w.advance(8);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
  EXPECT_EQ(calls("Admob.ShowInterstitial").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LevelAds, GoneShell,
                         ::testing::Values(engine::KeyCode::W, engine::KeyCode::L));

TEST_F(LevelAds, PlacementsCarryTheLevelNumberAndTheHomePathsTheirOwn) {
  admob->interstitialReady = true;
  Advertisements& facade = Advertisements::Instance();
  struct Row {
    std::function<void()> request;
    const char* placement;
  };
  auto* gameplay = GameplayController::instance->get();
  // The win and lose placements end in the current level number, here 1. The replay and the two
  // ways home use fixed names.
  const Row rows[] = {
      {[&] { w.key(engine::KeyCode::W); }, "inter_win_level_1"},
      {[&] { w.key(engine::KeyCode::L); }, "inter_lose_level_1"},
      {[&] { shell->replayIngame(true); }, "replay_ingame"},
      {[&] { gameplay->backToMenu(); }, "back_to_menu"},
      {[&] { gameplay->backToMenuFromSetting(); }, "inter_back_home"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.placement);
    // Clearing the recorded placement keeps a row from passing on its predecessor's value, and
    // zeroing the time keeps the previous ad's timing from affecting this request.
    facade.positionShowInterstitial.reset();
    facade.timeShowInterstitial = 0;
    r.request();
    w.advance(0.2);
    EXPECT_EQ(facade.positionShowInterstitial.value_or("none"), r.placement);
    // The ad is closed before the next row, so that no request starts while an earlier one is
    // still open.
    if (admob->interClosed) admob->interClosed();
    w.advance(0.2);
  }
}

TEST_F(LevelAds, TheHubAllowsAppOpenOnResumeAndAsksForTheBannerAfterItStarts) {
  Advertisements& facade = Advertisements::Instance();
  EXPECT_TRUE(facade.isCanShowAppopenInGameplay);  // 0.15 s after the hub started
  EXPECT_TRUE(ads->isInvoking("ShowBannerAd"));    // asked for 2 s after the hub started
  // The fixture has already used 0.5 s, so this is 1.9 s after the start and the call is still
  // pending. The next 0.2 s pass the 2 s mark, and the pending call is gone once it has fired.
  w.advance(1.4);
  EXPECT_TRUE(ads->isInvoking("ShowBannerAd"));
  w.advance(0.2);
  EXPECT_FALSE(ads->isInvoking("ShowBannerAd"));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The level end over the kit's level record and the bridge's counters.
struct LevelEnd : LevelAds {
  // Two sources feed a level end: the kit's record of the level and the bridge's counters. A set
  // of counters must be selected before levelTrackingDataCurrent is used, and the level must be
  // started so that there is a record to end.
  OrvLevelTracking* levels = nullptr;
  LevelTrackingController* counters = nullptr;
  LevelEnd() {
    levels = &hub->gameObject().addComponent<OrvLevelTracking>();
    counters = LevelTrackingController::instance->get();
    if (!counters)
      counters = &SceneObject::create("Counters").addComponent<LevelTrackingController>();
    counters->changeLevelTrackingData(LevelTrackingId::Campaign);
    levels->LogLevelStart(1, LevelTrackingMode::Normal, 100, 5);
  }
  // The "level_end" events sent, each as its parameters by name.
  std::vector<engine::Json> levelEnds() {
    std::vector<engine::Json> out;
    for (const auto& call : w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
             "analytics.logEvent")) {
      if (call.args["event"] != "level_end") continue;
      engine::Json params = engine::Json::object();
      for (const auto& p : call.args["params"]) params[p["name"].get<std::string>()] = p["value"];
      out.push_back(params);
    }
    return out;
  }
};

TEST_F(LevelEnd, TheCountersAddUpWithoutWrapping) {
  admob->interstitialReady = true;
  // The record holds 5 less than the maximum and the counter adds 10, so the sum would pass the
  // 32-bit range by 5. The second pair passes it by 1. Both must stop at INT32_MAX and not turn
  // negative.
  levels->resourceIn() = INT32_MAX - 5;
  levels->resourceOutType2() = INT32_MAX;
  counters->levelTrackingDataCurrent->resource_in = 10;
  counters->levelTrackingDataCurrent->resource_out_type_2 = 1;
  w.key(engine::KeyCode::L);
  w.advance(0.2);
  ASSERT_TRUE(admob->interClosed);
  admob->interClosed();
  w.advance(2);
  const auto ends = levelEnds();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["resource_in"], INT32_MAX);
  EXPECT_EQ(ends[0]["resource_out_type_2"], INT32_MAX);
}

// The win's continuation may be answered twice (a late second close); the second half
// of the win, and its level end, run once.
TEST_F(LevelEnd, TheSecondHalfOfTheWinRunsOnce) {
  admob->interstitialReady = true;
  w.key(engine::KeyCode::W);
  w.advance(0.2);
  ASSERT_TRUE(admob->interClosed);
  // The callback is copied so that it can be called twice, whatever the first call does to the
  // member it came from.
  engine::Callback<> close = admob->interClosed;
  close();
  close();
  w.advance(8);
  // Counting after 8 s also catches a second level end that would be sent late by a delayed step.
  EXPECT_EQ(levelEnds().size(), 1u);
  EXPECT_TRUE(shell->winPanel->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

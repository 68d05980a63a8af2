// The level shell's ad steps over the bridge and a facade with scripted networks: the win
// screen's native ad and continuations that come back after the shell is gone.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/monetisation/AdBridge.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {
namespace {

using engine::SceneObject;

struct LevelAds : ::testing::Test, testing::AdBridgeRig {
  CoreGameplay_Controller* shell = nullptr;
  SceneObject* native = nullptr;

  LevelAds() {
    registerScenes(w.engine().scenes());
    startBridge();
    {
      engine::SceneManager::BuildScope scope(w.engine().scenes());
      buildGameplay();
    }
    shell = CoreGameplay_Controller::instance->get();
    native = &shell->nativeAd_PopupWin->gameObject();
    w.advance(0.5);
  }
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
  UIController::instance->get()->settingPanel->gameObject().setActive(true);
  w.advance(3.5);
  EXPECT_FALSE(shell->screenshotPos->activeSelf());
  EXPECT_FALSE(native->activeSelf());
}

TEST_F(LevelAds, AnAdThatClosesAfterTheShellIsGoneDoesNothing) {
  admob->interstitialReady = true;
  w.key(engine::KeyCode::L);
  w.advance(0.2);
  ASSERT_TRUE(admob->interClosed);
  const engine::Ref<CoreGameplay_Controller> gone(shell);
  engine::destroy(shell->gameObject());
  w.frame();
  ASSERT_FALSE(gone);
  admob->interClosed();
  w.advance(2);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
  EXPECT_EQ(calls("Admob.ShowInterstitial").size(), 1u);
}

TEST_F(LevelAds, PlacementsCarryTheLevelNumberAndTheHomePathsTheirOwn) {
  admob->interstitialReady = true;
  Advertisements& facade = Advertisements::Instance();
  struct Row {
    std::function<void()> request;
    const char* placement;
  };
  auto* gameplay = GameplayController::instance->get();
  const Row rows[] = {
      {[&] { w.key(engine::KeyCode::W); }, "inter_win_level_1"},
      {[&] { w.key(engine::KeyCode::L); }, "inter_lose_level_1"},
      {[&] { shell->replayIngame(true); }, "replay_ingame"},
      {[&] { gameplay->backToMenu(); }, "back_to_menu"},
      {[&] { gameplay->backToMenuFromSetting(); }, "inter_back_home"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.placement);
    facade.positionShowInterstitial.reset();
    facade.timeShowInterstitial = 0;
    r.request();
    w.advance(0.2);
    EXPECT_EQ(facade.positionShowInterstitial.value_or("none"), r.placement);
    if (admob->interClosed) admob->interClosed();
    w.advance(0.2);
  }
}

TEST_F(LevelAds, TheHubAllowsAppOpenOnResumeAndAsksForTheBannerAfterItStarts) {
  Advertisements& facade = Advertisements::Instance();
  EXPECT_TRUE(facade.isCanShowAppopenInGameplay);  // 0.15 s after the hub started
  EXPECT_TRUE(ads->isInvoking("ShowBannerAd"));    // asked for 2 s after the hub started
  w.advance(1.4);
  EXPECT_TRUE(ads->isInvoking("ShowBannerAd"));
  w.advance(0.2);
  EXPECT_FALSE(ads->isInvoking("ShowBannerAd"));
}

}  // namespace
}  // namespace game

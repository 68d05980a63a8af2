// The win screen's native ad over the real facade, adapters and the SDK stand-ins, with
// the bridge and the gameplay scene as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/kit/ads/WiredRig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/AdvertisementsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game {
namespace {

using engine::SceneObject;

struct WinNative : ::testing::Test, testing::WiredRig {
  CoreGameplay_Controller* shell = nullptr;

  // No interstitial fills, so the win screen follows at once; the native ad fills or not.
  void open(bool nativeFills) {
    everyFormat([](sdk::AdRates& p) { p.fillRate = 0; });
    admob().profile(sdk::admob::AdFormat::Native).fillRate = nativeFills ? 1 : 0;
    registerScenes(w.engine().scenes());
    SceneObject::create("FirebaseAnalytist").addComponent<FirebaseAnalytist>();
    auto& controllers = SceneObject::create("AdsController");
    controllers.addComponent<AdsController>();
    controllers.addComponent<AdvertisementsController>();
    start();
    w.advance(1.6);
    {
      engine::SceneManager::BuildScope scope(w.engine().scenes());
      buildGameplay();
    }
    shell = CoreGameplay_Controller::instance->get();
    w.advance(1);
    w.key(engine::KeyCode::W);
    w.advance(8);
  }
};

TEST_F(WinNative, AFilledNativeAdShowsInTheWinPanelInThePicturesPlace) {
  open(true);
  NativeAdPanel* panel = shell->nativeAd_PopupWin.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(shell->winPanel->gameObject().activeSelf());
  EXPECT_FALSE(shell->screenshotPos->activeSelf());
  EXPECT_TRUE(panel->gameObject().activeInHierarchy());
  EXPECT_TRUE(panel->ContainerObj->activeInHierarchy());
  // The home view's panel took the first ad; the win panel shows a later one.
  EXPECT_EQ(panel->HeadLineText->text.rfind("Sample app ", 0), 0u) << panel->HeadLineText->text;
  EXPECT_NE(panel->HeadLineText->text, shell->nativeAd_Menu->HeadLineText->text);
  EXPECT_EQ(panel->AdvertiserText->text, "Sample advertiser");
  EXPECT_EQ(panel->CallToActionText->text, "Install");
  EXPECT_EQ(panel->RatingText->text, "4.5");
  EXPECT_TRUE(panel->ContentImage->texture);
  EXPECT_TRUE(panel->IconLogoImage->gameObject().activeSelf());
  EXPECT_EQ(Advertisements::Instance().positionShowNativeAd.value_or(""), panel->AdsPosition);
}

TEST_F(WinNative, WithoutANativeAdThePictureStaysAndThePanelHidden) {
  open(false);
  EXPECT_TRUE(shell->winPanel->gameObject().activeSelf());
  EXPECT_TRUE(shell->screenshotPos->activeSelf());
  EXPECT_FALSE(shell->nativeAd_PopupWin->gameObject().activeSelf());
  EXPECT_FALSE(shell->nativeAd_Menu->ContainerObj->activeSelf());
}

}  // namespace
}  // namespace game

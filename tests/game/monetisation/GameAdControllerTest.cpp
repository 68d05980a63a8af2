#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdBridge.h"
#include "engine/platform/Device.h"
#include "game/kit/ads/IGameAdController.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/shell/UIController.h"

namespace game {
namespace {

using engine::SceneObject;
using testing::AdBridge;

struct Panels : AdBridge {
  // A panel that keeps the banner away while its container shows.
  NativeAdPanel& panel(const std::string& name) {
    auto& object = SceneObject::create(name);
    object.setActive(false);  // its fields are set before it wakes, as a scene sets them
    auto& container = SceneObject::create("Container", &object);
    auto& p = object.addComponent<NativeAdPanel>();
    p.ContainerObj = engine::Ref<SceneObject>(container);
    p.disableBannerWhileShow = true;
    object.setActive(true);
    return p;
  }
};

TEST_F(Panels, TheFirstAdControllerServesTheKitAndListsEachPanelOnce) {
  startBridge();
  EXPECT_EQ(IGameAdController::Get(), ads);
  auto& later = SceneObject::create("AdsController 2").addComponent<AdsController>();
  EXPECT_EQ(IGameAdController::Get(), ads);  // a later copy stays unregistered
  (void)later;

  NativeAdPanel& a = panel("A");  // lists itself when enabled
  EXPECT_EQ(ads->nativeAdPanels.size(), 1u);
  EXPECT_FALSE(ads->addNativeAdPanel(a));
  EXPECT_EQ(ads->nativeAdPanels.size(), 1u);
  engine::destroy(a.gameObject());
  w.frame();
  NativeAdPanel& b = panel("B");
  ASSERT_EQ(ads->nativeAdPanels.size(), 1u);  // the destroyed one dropped out
  EXPECT_EQ(ads->nativeAdPanels[0].get(), &b);

  // A panel up with its container keeps the banner away until every panel is hidden.
  EXPECT_TRUE(ads->checkNativeAdPanelActiveHideBanner());
  b.ContainerObj->setActive(true);
  EXPECT_FALSE(ads->checkNativeAdPanelActiveHideBanner());
  log.clear();
  ads->hideAllNative();
  EXPECT_TRUE(ads->checkNativeAdPanelActiveHideBanner());
  EXPECT_EQ(calls("Admob.ShowBanner").size(), 1u);  // the hidden panel gave the banner back
}

TEST_F(Panels, TheKitsHooksReachTheBridge) {
  startBridge();
  IGameAdController& hooks = *IGameAdController::Get();
  hooks.setAdFirstChecking("Native");
  EXPECT_FALSE(bridge->getAdFirstChecking("Native"));
  log.clear();
  hooks.HideBannerAD();
  hooks.hideMREC();  // none up: nothing
  hooks.ShowBannerAd();
  EXPECT_EQ(log, (std::vector<std::string>{"Admob.HideBanner", "AppLovin.HideBanner",
                                           "Admob.ShowBanner"}));
  hooks.rateGame();  // no hub in this scene: one line
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "store page is not opened"), 1);
  SceneObject::create("UIController").addComponent<UIController>();
  hooks.rateGame();
  EXPECT_EQ(w.engine().service<engine::Device>().count("openUrl"), 1);

  engine::destroy(ads->gameObject());
  w.frame();
  EXPECT_EQ(IGameAdController::Get(), nullptr);
}

}  // namespace
}  // namespace game

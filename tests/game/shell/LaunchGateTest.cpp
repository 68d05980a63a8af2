// The boot scene's launch gate over the bridge and a facade with scripted networks.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/kit/core/CustomRemoteConfig.h"
#include "game/monetisation/AdBridge.h"
#include "game/scenes/Build.h"
#include "game/shell/LoadingScene.h"

namespace game {
namespace {

using engine::SceneObject;

enum class Ready { Interstitial, AppOpen, Both, Neither };

struct Gate : testing::AdBridgeRig {
  int gameplayBuilds = 0;
  LoadingScene* boot = nullptr;
  SceneObject* panel = nullptr;

  Gate(std::int32_t rateInterOpen, Ready ready) {
    w.engine().scenes().registerScene("Gameplay", [this] { ++gameplayBuilds; });
    startBridge();
    rc->customRemoteConfigs = OrvRemoteConfig::Entries{std::make_shared<CustomRemoteConfig>(
        CustomRemoteConfig{"rate_inter_open", std::to_string(rateInterOpen)})};
    admob->interstitialReady = ready == Ready::Interstitial || ready == Ready::Both;
    admob->appOpenReady = ready == Ready::AppOpen || ready == Ready::Both;
    panel = &build::loadingPanel(build::screenCanvas("Canvas", 0));
    boot = &SceneObject::create("LoadingScene").addComponent<LoadingScene>();
    boot->loadingPanel = engine::Ref<SceneObject>(panel);
  }
  bool switched() { return gameplayBuilds > 0; }
  // Frames until the gate has run (the boot scene may be gone with it); false when it
  // never does.
  bool untilGate() {
    const engine::Ref<LoadingScene> alive(boot);
    for (int i = 0; i < 60 * 8 && alive && !alive->isCallShowAppOpenAds; ++i) w.frame();
    return !alive || alive->isCallShowAppOpenAds;
  }
  std::string percent() {
    return panel->transform().child(1)->child(1)->gameObject().getComponent<engine::Text>()->text;
  }
};

constexpr const char* kInter = "checkInterOpenAds loading true";
constexpr const char* kAppOpen = "checkAppOpenAds loading true";
constexpr const char* kNeither = "checkAppOpenAds loading false";

TEST(LaunchGate, TheChanceIsClampedAndTheBridgeIsAskedOnlyWhenTheDrawChoseTheInterstitial) {
  struct Row {
    std::int32_t rate;
    Ready ready;
    const char* line;
  };
  for (const Row& r :
       {Row{0, Ready::Both, kAppOpen}, Row{0, Ready::Interstitial, kNeither},
        Row{100, Ready::Both, kInter}, Row{150, Ready::Interstitial, kInter},
        Row{100, Ready::AppOpen, kAppOpen}, Row{100, Ready::Neither, kNeither},
        Row{-10, Ready::Interstitial, kNeither}, Row{INT32_MIN, Ready::Both, kAppOpen}}) {
    SCOPED_TRACE(std::to_string(r.rate) + " " + std::to_string(static_cast<int>(r.ready)));
    Gate g(r.rate, r.ready);
    ASSERT_TRUE(g.untilGate());
    EXPECT_EQ(g.w.console().count("showAppOpenAds"), 1);
    for (const char* line : {kInter, kAppOpen, kNeither})
      EXPECT_EQ(g.w.console().count(line), line == r.line ? 1 : 0) << line;
    const bool showsAd = r.line != kNeither;
    if (showsAd) {
      // Held at 90 % with the bar at 100 % until the ad closes.
      g.w.advance(1);
      EXPECT_FALSE(g.switched());
      EXPECT_EQ(g.percent(), "100%");
      if (r.line == kInter) {
        ASSERT_EQ(g.calls("Admob.ShowInterstitial").size(), 1u);
        g.admob->interClosed();
      } else {
        ASSERT_EQ(g.calls("Admob.ShowAppOpenAd(cb)").size(), 1u);
        g.admob->appOpenClosed();
      }
    }
    g.w.advance(0.3);
    EXPECT_TRUE(g.switched());
  }
}

TEST(LaunchGate, ASecondReleaseDoesNothing) {
  Gate g(100, Ready::Interstitial);
  ASSERT_TRUE(g.untilGate());
  g.w.advance(0.5);
  g.boot->activeSceneGameplay();  // as a late app-open callback would
  g.boot->activeSceneGameplay();
  g.w.frames(3);
  EXPECT_EQ(g.gameplayBuilds, 1);
  g.admob->interClosed();  // the interstitial's own release comes after the switch
  g.w.advance(0.5);
  EXPECT_EQ(g.gameplayBuilds, 1);
  EXPECT_EQ(g.w.console().count(engine::LogLevel::Error, ""), 0);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The weighted draw is made at every gate, before the bridge is asked about the
// interstitial, so what is ready does not change what the draw sees.
TEST(LaunchGate, TheDrawIsMadeBeforeTheBridgeIsAsked) {
  for (Ready ready : {Ready::Both, Ready::AppOpen, Ready::Neither}) {
    SCOPED_TRACE(static_cast<int>(ready));
    Gate g(100, ready);
    std::uint64_t before = 0;
    for (int i = 0; i < 60 * 8 && g.w.console().count("showAppOpenAds") == 0; ++i) {
      before = g.w.random().draws();
      g.w.frame();
    }
    ASSERT_EQ(g.w.console().count("showAppOpenAds"), 1);
    EXPECT_EQ(g.w.random().draws() - before, 1u);
  }
}

// The app-open path releases the scene 0.05 s after the ad closes, not at once.
TEST(LaunchGate, TheAppOpenReleaseComesAFractionOfASecondAfterTheClose) {
  Gate g(0, Ready::Both);
  ASSERT_TRUE(g.untilGate());
  g.w.advance(1);
  ASSERT_FALSE(g.switched());
  ASSERT_EQ(g.calls("Admob.ShowAppOpenAd(cb)").size(), 1u);
  g.admob->appOpenClosed();
  g.w.frames(2);  // 0.033 s
  EXPECT_FALSE(g.switched());
  g.w.advance(0.05);
  EXPECT_TRUE(g.switched());
}

}  // namespace
}  // namespace game

/*
 * Drives the ad sample scene with injected taps against a scripted facade, so a test decides which
 * ads are available and when a reward arrives. open() registers the facade, loads the scene and
 * runs one frame, leaving the facade and the sample in the fixture for the test to set and read.
 * Availability flags reach the buttons on the next frame, so a test sets a flag, runs a frame and
 * then looks or presses. Two sets of controls are covered: the sample's own buttons, hit by
 * press(), and the test panel drawn through the GUI, found by its text.
 */
#include "game/kit/ads/AdSampleScene.h"

#include <gtest/gtest.h>

#include "AdapterRig.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Gui.h"
#include "game/kit/ads/AdsFacade.h"
#include "game/kit/ads/Implementation.h"

namespace game::testing {
namespace {

// A facade whose availability the test sets; it records the sample's requests.
class SampleFacade : public ScriptedHostOf<AdsFacade> {
 public:
  bool interstitialReady = false, rewardedReady = false, appOpenReady = false;
  // True by default, so the panel starts the facade at once; the consent test clears it before
  // loading the scene.
  bool consentStored = true;
  int initializes = 0, bannerShows = 0;
  std::vector<std::string> requests;
  engine::Callback<bool> rewardDone;
  // The advertiser getters return a reference, so the empty list has to live as long as the
  // facade.
  std::vector<Advertiser> none;

  void Initialize() override { ++initializes; }
  bool UserConsentWasSet() const override { return consentStored; }
  void SetUserConsent(bool accept) override {
    // Either answer counts as stored consent; a refusal too makes UserConsentWasSet() true.
    consentStored = true;
    requests.push_back(accept ? "consent yes" : "consent no");
  }
  bool IsInterstitialAvailable() const override { return interstitialReady; }
  bool IsRewardVideoAvailable() const override { return rewardedReady; }
  bool IsAppOpenAvailable() const override { return appOpenReady; }
  bool IsBannerOnScreen() const override { return false; }
  void ShowBanner() override { ++bannerShows; }
  void HideBanner() override { requests.push_back("hide banner"); }
  void ShowInterstitial(std::string position, engine::Callback<> closed) override {
    requests.push_back("interstitial '" + position + "'");
    // Closes at once, inside the press that asked for the ad.
    closed();
  }
  void ShowInterstitial(std::string position, engine::Callback<std::string> closed) override {
    requests.push_back("interstitial '" + position + "' named");
    closed("Admob");
  }
  void ShowRewardedVideo(std::string position, engine::Callback<bool> done) override {
    requests.push_back("rewarded '" + position + "'");
    // Held rather than called, so the test picks the moment and the result; a later request
    // replaces it.
    rewardDone = std::move(done);
  }
  void ShowAppOpenAd(std::string position) override {
    requests.push_back("app open '" + position + "'");
  }
  const std::vector<Advertiser>& GetInterstitialAdvertisers() const override { return none; }
  const std::vector<Advertiser>& GetBannerAdvertisers() const override { return none; }
  std::shared_ptr<NativeAdData> GetNativeData(std::string) override { return nullptr; }
  void NativeAdRegisterObject(engine::SceneObject&) override {}
};

struct AdSample : ::testing::Test {
  engine::testing::World w;
  SampleFacade* facade = nullptr;
  Implementation* sample = nullptr;

  // ASSERT_NE needs a function returning void, so the results go into the fixture's fields.
  void open() {
    auto& o = engine::SceneObject::create("DoverAdsScripts");
    // The facade has to outlive the scene load that follows.
    o.markPersistent();
    facade = &o.addComponent<SampleFacade>();
    NativeAdHost::Register(*facade);
    auto& scenes = w.engine().scenes();
    registerAdSampleScene(scenes);
    scenes.loadSceneNow(kAdSampleScene);
    w.frame();
    sample = scenes.findObjectOfType<Implementation>();
    ASSERT_NE(sample, nullptr);
  }
  // The sample's buttons, from the top, at the centre of a 1080 x 1920 screen.
  void press(int index) { w.tap(540, 960 + 450 - 180 * index); }
  const engine::GuiItem* drawn(const char* text) {
    return w.engine().service<engine::Gui>().find(text);
  }
};

TEST_F(AdSample, BuildsAndStartsQuietly) {
  open();
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, ""), 0);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
  EXPECT_EQ(sample->coinsText->text, "0");
  EXPECT_EQ(facade->initializes, 1);  // consent stored: the test panel starts the facade
}

TEST_F(AdSample, ButtonsFollowAvailability) {
  open();
  facade->interstitialReady = true;
  w.frame();
  EXPECT_TRUE(sample->intersttialButton->interactable);
  EXPECT_FALSE(sample->rewardedButton->interactable);
  EXPECT_FALSE(sample->appOpenButton->interactable);
  ASSERT_NE(drawn("Show Interstitial"), nullptr);
  // Index 2 taps at y = 960 + 450 - 360 = 1050, the interstitial button.
  press(2);
  press(3);  // not interactable: nothing
  EXPECT_EQ(facade->requests, std::vector<std::string>{"interstitial ''"});
  facade->interstitialReady = false;
  facade->appOpenReady = true;
  w.frame();
  EXPECT_FALSE(sample->intersttialButton->interactable);
  // The panel drops the entry of an unavailable ad, while the sample's own button stays and turns
  // non-interactable.
  EXPECT_EQ(drawn("Show Interstitial"), nullptr);
  press(4);
  EXPECT_EQ(facade->requests.back(), "app open 'aoa_resume'");
}

TEST_F(AdSample, ARewardedVideoWithoutRewardLeavesTheCoins) {
  open();
  facade->rewardedReady = true;
  w.frame();
  press(3);
  EXPECT_EQ(facade->requests, std::vector<std::string>{"rewarded 'test'"});
  // The bare show call is relayed first.
  EXPECT_EQ(facade->count("HandleRewardedCallShow call_show"), 1);
  // A marker text: reading "0" afterwards shows that the label is rewritten even when no reward is
  // given.
  sample->coinsText->text = "stale";
  facade->rewardDone(false);
  EXPECT_EQ(sample->coins, 0);
  EXPECT_EQ(sample->coinsText->text, "0");
  press(3);
  // The second press stored a new callback; this one pays, taking the coins from 0 to 100.
  facade->rewardDone(true);
  EXPECT_EQ(sample->coins, 100);
  EXPECT_EQ(sample->coinsText->text, "100");
}

TEST_F(AdSample, RepeatedBannerPressesAddNoHandlers) {
  open();
  for (int i = 0; i < 3; ++i) press(0);
  EXPECT_EQ(facade->bannerShows, 3);
  for (auto* event : {&facade->OnBannerLoaded, &facade->OnInterClosed, &facade->OnRewardedRecieve,
                      &facade->OnAppOpenPaid, &facade->OnNativeLoaded})
    EXPECT_EQ(event->size(), 1u);
  EXPECT_EQ(facade->OnPaid.size(), 1u);
}

TEST_F(AdSample, TheConsentQuestionComesFirst) {
  auto& o = engine::SceneObject::create("DoverAdsScripts");
  o.markPersistent();
  facade = &o.addComponent<SampleFacade>();
  // Must be cleared before the first frame, when the panel decides between asking and starting, so
  // this test sets the scene up itself instead of calling open().
  facade->consentStored = false;
  NativeAdHost::Register(*facade);
  auto& scenes = w.engine().scenes();
  registerAdSampleScene(scenes);
  scenes.loadSceneNow(kAdSampleScene);
  w.frame();
  EXPECT_EQ(facade->initializes, 0);
  const engine::GuiItem* yes = drawn("Personalized");
  ASSERT_NE(yes, nullptr);
  EXPECT_EQ(drawn("Show Banner"), nullptr);
  // The GUI's rectangle is top-down: tap its centre in bottom-up screen pixels.
  w.tap(yes->rect.x + yes->rect.width / 2, 1920 - (yes->rect.y + yes->rect.height / 2));
  EXPECT_EQ(facade->requests, std::vector<std::string>{"consent yes"});
  // The answer itself starts the facade, which had not been initialized while the question was up.
  EXPECT_EQ(facade->initializes, 1);
  w.frame();
  EXPECT_NE(drawn("Show Banner"), nullptr);
}

}  // namespace
}  // namespace game::testing

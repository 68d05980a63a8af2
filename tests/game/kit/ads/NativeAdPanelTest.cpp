#include "game/kit/ads/NativeAdPanel.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "game/kit/ads/IGameAdController.h"
#include "game/kit/ads/NativeAdHost.h"
#include "support/World.h"

namespace game {
namespace {

// The game's ad controller, recording what the panel asks of it.
struct StubController : engine::Component, IGameAdController {
  ENGINE_TYPE(StubController, engine::Component)
 public:
  std::vector<std::string> log;
  bool addNativeAdPanel(NativeAdPanel&) override {
    log.push_back("add");
    return true;
  }
  void ShowBannerAd() override { log.push_back("ShowBannerAd"); }
  void HideBannerAD() override { log.push_back("HideBannerAD"); }
  void hideMREC() override { log.push_back("hideMREC"); }
  void setAdFirstChecking(std::string_view type) override {
    log.push_back("first " + std::string(type));
  }
  void rateGame() override { log.push_back("rateGame"); }
};

// The facade's native side: hands out `next` for each request.
struct StubHost : engine::Component, NativeAdHost {
  ENGINE_TYPE(StubHost, engine::Component)
 public:
  std::shared_ptr<NativeAdData> next;
  int requests = 0, registrations = 0;
  std::shared_ptr<NativeAdData> GetNativeData(std::string) override {
    ++requests;
    return next;
  }
  void NativeAdRegisterObject(engine::SceneObject&) override { ++registrations; }
};

std::shared_ptr<NativeAdData> content(double rating, std::string cta = "Play") {
  auto d = std::make_shared<NativeAdData>();
  d->HeadlineText = "Headline";
  d->AdvertiserText = "Advertiser";
  d->CallToActionText = std::move(cta);
  d->StarRating = rating;
  d->IconTexture = engine::Texture2D::create(4, 4);
  return d;
}

struct PanelRig {
  engine::testing::World w;
  StubController* controller = nullptr;
  StubHost* host = nullptr;
  NativeAdPanel* panel = nullptr;
  engine::SceneObject* container = nullptr;
  engine::SceneObject* placeholder = nullptr;
  engine::SceneObject* ratingRow = nullptr;
  engine::Text* rating = nullptr;
  engine::Text* cta = nullptr;
  engine::RawImage* icon = nullptr;
  engine::RawImage* adChoices = nullptr;

  PanelRig() {
    auto& c = engine::SceneObject::create("AdsController");
    controller = &c.addComponent<StubController>();
    IGameAdController::Register(*controller);
    auto& h = engine::SceneObject::create("DoverAdsScripts");
    host = &h.addComponent<StubHost>();
    NativeAdHost::Register(*host);
  }
  // A panel, made inactive so its fields are set before it first enables.
  NativeAdPanel& make(bool hidesBanner, bool placeholderWhileNull = true) {
    auto& root = engine::SceneObject::create("NativePanel");
    root.setActive(false);
    container = &engine::SceneObject::create("Container", &root);
    placeholder = &engine::SceneObject::create("Placeholder", &root);
    ratingRow = &engine::SceneObject::create("RatingRow", container);
    rating = &engine::SceneObject::create("Rating", ratingRow).addComponent<engine::Text>();
    cta = &engine::SceneObject::create("Cta", container).addComponent<engine::Text>();
    icon = &engine::SceneObject::create("Icon", container).addComponent<engine::RawImage>();
    adChoices =
        &engine::SceneObject::create("AdChoices", container).addComponent<engine::RawImage>();
    panel = &root.addComponent<NativeAdPanel>();
    panel->AdsPosition = "home";
    panel->disableBannerWhileShow = hidesBanner;
    panel->showDefaultWhileNull = placeholderWhileNull;
    panel->ContainerObj = engine::Ref<engine::SceneObject>(*container);
    panel->ContainerDefaultNull = engine::Ref<engine::SceneObject>(*placeholder);
    panel->RatingText = engine::Ref<engine::Text>(*rating);
    panel->CallToActionText = engine::Ref<engine::Text>(*cta);
    panel->IconLogoImage = engine::Ref<engine::RawImage>(*icon);
    panel->IconAdChoicesImage = engine::Ref<engine::RawImage>(*adChoices);
    return *panel;
  }
  void enable() {
    panel->gameObject().setActive(true);
    w.frame();  // start
  }
};

struct NativePanel : ::testing::Test, PanelRig {};

TEST_F(NativePanel, RatingAndCallToActionTable) {
  struct Row {
    double rating;
    const char* cta;
    bool rowShown;
    const char* ratingText;
    const char* ctaText;
  };
  for (Row row : {Row{3, "Play", true, "3.0", "Play"}, Row{4.2, "", true, "4.2", "INSTALL"},
                  Row{0.9, "Get", false, "", "Get"}}) {
    SCOPED_TRACE(row.rating);
    PanelRig f;
    f.make(false);
    f.host->next = content(row.rating, row.cta);
    f.enable();
    EXPECT_TRUE(f.container->activeSelf());
    EXPECT_EQ(f.ratingRow->activeSelf(), row.rowShown);
    EXPECT_EQ(f.rating->text, row.ratingText);
    EXPECT_EQ(f.cta->text, row.ctaText);
    EXPECT_TRUE(f.icon->gameObject().activeSelf());
    EXPECT_FALSE(f.adChoices->gameObject().activeSelf());  // no AdChoices logo
    EXPECT_EQ(f.host->registrations, 1);
  }
  // After a rating below 1, a later ad's rating text is set but its row stays hidden.
  make(false);
  host->next = content(0.5);
  enable();
  panel->currentData = content(4);
  panel->Init();
  EXPECT_EQ(rating->text, "4.0");
  EXPECT_FALSE(ratingRow->activeSelf());
}

TEST_F(NativePanel, ADisabledPanelWithContentAnswersTheEndOfAFullScreenAd) {
  make(true);
  host->next = content(4);
  enable();
  panel->setEnabled(false);
  EXPECT_FALSE(container->activeSelf());
  controller->log.clear();
  host->OnAdHide.raise(SupportedAdTypes::Interstitial);
  EXPECT_TRUE(container->activeSelf());
  EXPECT_EQ(controller->log,
            (std::vector<std::string>{"first Native", "hideMREC", "HideBannerAD"}));
  // A full-screen ad coming hides it again and asks for the banner.
  host->OnAdShow.raise(SupportedAdTypes::Rewarded);
  EXPECT_FALSE(container->activeSelf());
  EXPECT_EQ(controller->log.back(), "ShowBannerAd");
}

TEST_F(NativePanel, ABannerHidingPanelAsksForTheBannerThenHidesItWhenContentArrives) {
  make(true);
  enable();  // no content yet
  EXPECT_EQ(controller->log, (std::vector<std::string>{"add", "ShowBannerAd"}));
  EXPECT_TRUE(panel->checkIsShowingNativeAd());
  host->next = content(4);
  host->OnNativeLoaded.raise(AdEventData{});
  EXPECT_EQ(controller->log, (std::vector<std::string>{"add", "ShowBannerAd", "first Native",
                                                       "hideMREC", "HideBannerAD"}));
  EXPECT_FALSE(panel->checkIsShowingNativeAd());
  EXPECT_FALSE(placeholder->activeSelf());
  // A loaded event while it holds content changes nothing.
  int requests = host->requests;
  host->OnNativeLoaded.raise(AdEventData{});
  EXPECT_EQ(host->requests, requests);
}

TEST_F(NativePanel, ThePlaceholderShowsOnlyWhenSoConfigured) {
  for (bool configured : {true, false}) {
    SCOPED_TRACE(configured);
    PanelRig f;
    f.make(false, configured);
    f.enable();
    f.host->OnNativeLoadFailed.raise(AdEventData{});
    EXPECT_EQ(f.placeholder->activeSelf(), configured);
    EXPECT_EQ(f.w.console().count("Native ad: HandleNativeAdLoadFailed"), 1);
  }
}

TEST_F(NativePanel, ADestroyedPanelIsNeverReached) {
  make(true);
  host->next = content(4);
  enable();
  EXPECT_EQ(host->OnAdShow.size(), 1u);
  engine::destroy(panel->gameObject());
  w.frame();
  EXPECT_TRUE(host->OnAdShow.empty());
  EXPECT_TRUE(host->OnAdHide.empty());
  EXPECT_TRUE(host->OnNativeLoaded.empty());
  controller->log.clear();
  host->OnAdHide.raise(SupportedAdTypes::AppOpen);
  host->OnAdShow.raise(SupportedAdTypes::AppOpen);
  EXPECT_TRUE(controller->log.empty());
}

TEST_F(NativePanel, WithoutTheGameControllerThePanelShowsButTouchesNoBanner) {
  make(true);
  engine::destroy(controller->gameObject());
  w.frame();
  host->next = content(4);
  enable();
  EXPECT_TRUE(container->activeSelf());
  panel->defaultInteract();  // nothing to open the store page with: nothing happens
}

}  // namespace
}  // namespace game

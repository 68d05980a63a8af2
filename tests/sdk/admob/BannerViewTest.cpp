/*
 * Drives banner views against the scripted ad simulator inside an engine test world, checking
 * which events reach a subscriber and on which frame. The event tests queue load outcomes, create
 * a view, attach a log, then load and step the world; each load takes the next queued outcome.
 * Results are never expected inside the call that causes them, so time has to be advanced before
 * the log is read. The last test checks sizes in dp and pixels instead of events.
 */
#include "sdk/admob/BannerView.h"

#include <gtest/gtest.h>

#include "engine/platform/Device.h"
#include "sdk/admob/AdSimulator.h"
#include "support/World.h"

namespace sdk::admob {
namespace {

// Turns each banner event into one line of text, so that a whole run is compared as a list, order
// included. The handlers capture this: the log must stay at the same address and live as long as
// frames are stepped.
struct BannerLog {
  std::vector<std::string> events;
  void listen(BannerView& view) {
    view.onBannerAdLoaded.subscribe([this] { events.push_back("loaded"); });
    view.onBannerAdLoadFailed.subscribe([this](const LoadAdError& e) {
      events.push_back("failed " + std::to_string(e.code) + " " + e.message);
    });
    view.onAdImpressionRecorded.subscribe([this] { events.push_back("impression"); });
    view.onAdPaid.subscribe(
        [this](const AdValue& v) { events.push_back("paid " + std::to_string(v.value)); });
    view.onAdClicked.subscribe([this] { events.push_back("clicked"); });
  }
};

TEST(BannerView, LoadedThenImpressionWithPaidOnLaterFrames) {
  engine::testing::World w;
  simulator().scriptLoad(AdFormat::Banner,
                         LoadOutcome::filled().after(1).from("Sample Network").paying(700));
  auto view = BannerView::create("banner-unit", AdSize::banner(), AdPosition::Bottom);
  BannerLog log;
  log.listen(*view);
  view->loadAd(AdRequest().addExtra("npa", "0"));
  // Stops 0.1 s short of the scripted 1 s latency, so an early result would show up here.
  w.advance(0.9);
  EXPECT_TRUE(log.events.empty());
  // Stops at the first frame that logs something, which keeps "loaded" apart from the impression
  // one frame later. The cap of 30 frames ends the loop if no event comes.
  for (int i = 0; i < 30 && log.events.empty(); ++i) w.frame();
  EXPECT_NEAR(w.time().realTime, 1.0, 0.02);
  EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
  ASSERT_TRUE(view->getResponseInfo());
  EXPECT_EQ(view->getResponseInfo()->loadedAdapterResponseInfo->adSourceName, "Sample Network");
  w.frame();
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid 700"}));
  // The click is accepted at once, but its event waits for the next frame, so the log still holds
  // three entries.
  EXPECT_TRUE(simulator().clickBanner());
  EXPECT_EQ(log.events.size(), 3u);
  w.frame();
  EXPECT_EQ(log.events.back(), "clicked");
  EXPECT_EQ(simulator().recorder().names(),
            (std::vector<std::string>{"banner.create", "banner.load"}));
  // Comparing the dumped text checks the order of the arguments as well as their values.
  EXPECT_EQ(engine::dump(simulator().recorder().calls()[0].args),
            R"({"adUnitId":"banner-unit","size":{"type":"Standard","width":320,"height":50},)"
            R"("position":"Bottom"})");
}

TEST(BannerView, AHiddenBannerCountsItsImpressionWhenShown) {
  engine::testing::World w;
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::filled().after(0.5).paying(1000));
  auto view = BannerView::create("banner-unit", AdSize::banner(), AdPosition::Top);
  BannerLog log;
  log.listen(*view);
  view->hide();
  view->loadAd(AdRequest());
  // 2 s is well past the 0.5 s latency, so only the hidden state can be holding back the
  // impression and its payment.
  w.advance(2);
  EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
  EXPECT_FALSE(simulator().clickBanner());  // nothing visible to tap
  view->show();
  w.frame();
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid 1000"}));
}

TEST(BannerView, FailedLoadCarriesCodeAndMessageAndADestroyedViewHearsNothing) {
  engine::testing::World w;
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::noFill(3, "No fill.").after(0.2));
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::filled().after(0.2));
  auto view = BannerView::create("banner-unit", AdSize::banner(), AdPosition::Top);
  BannerLog log;
  log.listen(*view);
  view->loadAd(AdRequest());
  w.advance(0.3);
  EXPECT_EQ(log.events, std::vector<std::string>{"failed 3 No fill."});
  EXPECT_FALSE(view->isLoaded());
  view->loadAd(AdRequest());
  // The second load is still 0.2 s from its fill. The 1 s step passes that moment, and the log
  // staying at one entry shows the result was dropped.
  view->destroy();
  w.advance(1);
  EXPECT_EQ(log.events.size(), 1u);
}

TEST(BannerView, ResponseInfoIsTheLastLoadedAdsAndMayBeNone) {
  engine::testing::World w;
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::filled().after(0).from("First"));
  // This ad brings no response information, so a null answer after the second load proves that
  // "First" was not left behind.
  simulator().scriptLoad(AdFormat::Banner,
                         LoadOutcome::filled().after(0).paying(800).withoutResponseInfo());
  auto view = BannerView::create("banner-unit", AdSize::banner(), AdPosition::Bottom);
  BannerLog log;
  log.listen(*view);
  view->loadAd(AdRequest());
  w.frame();
  ASSERT_TRUE(view->getResponseInfo());
  EXPECT_EQ(view->getResponseInfo()->loadedAdapterResponseInfo->adSourceName, "First");
  view->loadAd(AdRequest());
  // The first frame delivers the load, the second the impression and the payment.
  w.frames(2);
  EXPECT_TRUE(view->isLoaded());
  EXPECT_EQ(view->getResponseInfo(), nullptr);
  EXPECT_EQ(log.events.back(), "paid 800");
}

TEST(BannerView, ANewerLoadReplacesOneUnderWay) {
  engine::testing::World w;
  // The replaced load would fail at 1 s, the newer one fills at 0.5 s. Stepping 2 s passes both
  // times, so a failure from the old load would appear in the log.
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::noFill(0, "Internal error.").after(1));
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::filled().after(0.5).paying(1000));
  auto view = BannerView::create("banner-unit", AdSize::banner(), AdPosition::Top);
  BannerLog log;
  log.listen(*view);
  view->loadAd(AdRequest());
  view->loadAd(AdRequest());
  w.advance(2);
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "impression", "paid 1000"}));
}

// Heights at a density of 3 pixels per dp on a 1080 x 1920 portrait screen
// (360 x 640 dp), and on a tall tablet screen.
TEST(BannerView, HeightsFollowSizeAndScreen) {
  // The larger screen is 2400 / 3 = 800 by 3000 / 3 = 1000 dp, which is where the width of 800
  // comes from.
  struct Row {
    AdSize size;
    int screenW, screenH;
    int widthDp, heightDp;
  } rows[] = {
      {AdSize::banner(), 1080, 1920, 320, 50},
      {AdSize::smartBanner(), 1080, 1920, 360, 50},
      {AdSize::smartBanner(), 2400, 3000, 800, 90},
      {AdSize::currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth), 1080,
       1920, 360, 54},
      {AdSize::currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth), 2400,
       3000, 800, 90},
  };
  for (const Row& r : rows) {
    // A new world for each row; the screen and density are set before the view is created, because
    // its size depends on them.
    engine::testing::World w;
    w.engine().service<engine::Device>().setScreenSize(r.screenW, r.screenH);
    simulator().setDensity(3);
    auto view = BannerView::create("u", r.size, AdPosition::Bottom);
    EXPECT_EQ(view->size().width, r.widthDp) << sizeTypeName(r.size.type) << " " << r.screenW;
    EXPECT_EQ(view->size().height, r.heightDp) << sizeTypeName(r.size.type) << " " << r.screenW;
    // Pixels are dp times density: 54 dp gives 162 pixels.
    EXPECT_EQ(view->getHeightInPixels(), r.heightDp * 3.0f);
  }
}

}  // namespace
}  // namespace sdk::admob

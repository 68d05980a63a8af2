/*
 * Loads native ads through an ad loader, checks the assets they carry, and follows taps on
 * registered scene objects back to the loader's events. The loader hands over each ad, and the ad
 * is then given the objects that display it; a tap needs at least one such view. Load results,
 * failures and taps are all reported on later frames, so each test steps the world before reading
 * its log.
 */
#include "sdk/admob/NativeAd.h"

#include <gtest/gtest.h>

#include "sdk/admob/AdLoader.h"
#include "sdk/admob/AdSimulator.h"
#include "support/World.h"

namespace sdk::admob {
namespace {

// Keeps the loaded ads as well as the event text; holding the shared pointers keeps the ads usable
// after the callback returns. The handlers capture this, so the log must not move while the loader
// can report.
struct LoaderLog {
  std::vector<std::string> events;
  std::vector<std::shared_ptr<NativeAd>> ads;
  void listen(AdLoader& loader) {
    loader.onNativeAdLoaded.subscribe([this](const std::shared_ptr<NativeAd>& ad) {
      events.push_back("loaded");
      ads.push_back(ad);
    });
    loader.onAdFailedToLoad.subscribe([this](const LoadAdError& e) {
      events.push_back("failed " + std::to_string(e.code) + " " + e.message);
    });
    loader.onNativeAdClicked.subscribe([this] { events.push_back("clicked"); });
    loader.onNativeAdOpening.subscribe([this] { events.push_back("opening"); });
    loader.onNativeAdClosed.subscribe([this] { events.push_back("closed"); });
  }
};

TEST(NativeAd, LoadsHandOverAssetsAndScriptedFailuresTheirError) {
  engine::testing::World w;
  // One outcome for each of the three loads below, used in this order: fill, no fill, fill.
  simulator().scriptLoad(AdFormat::Native, LoadOutcome::filled().after(0.5));
  simulator().scriptLoad(AdFormat::Native, LoadOutcome::noFill(3, "No fill.").after(0.5));
  simulator().scriptLoad(AdFormat::Native, LoadOutcome::filled().after(0.5));
  auto loader = AdLoader::Builder("native-unit").forNativeAd().build();
  LoaderLog log;
  log.listen(*loader);
  loader->loadAd(AdRequest());
  EXPECT_TRUE(log.events.empty());
  w.advance(0.6);
  ASSERT_EQ(log.ads.size(), 1u);
  // Refers to the ad itself, not to the vector's element, so it stays valid when a later load
  // makes the vector grow.
  const NativeAd& ad = *log.ads[0];
  EXPECT_FALSE(ad.getHeadlineText().empty());
  EXPECT_FALSE(ad.getCallToActionText().empty());
  ASSERT_TRUE(ad.getIconTexture());
  // Four bytes per pixel: a 2 x 2 icon would need 16.
  EXPECT_EQ(ad.getIconTexture()->rgba.size(),
            static_cast<std::size_t>(ad.getIconTexture()->width * ad.getIconTexture()->height * 4));
  EXPECT_TRUE(ad.getAdChoicesLogoTexture());
  EXPECT_EQ(ad.getImageTextures().size(), 1u);
  EXPECT_GT(ad.getStarRating(), 0);

  loader->loadAd(AdRequest());
  w.advance(0.6);
  EXPECT_EQ(log.events.back(), "failed 3 No fill.");
  loader->loadAd(AdRequest());
  w.advance(0.6);
  ASSERT_EQ(log.ads.size(), 2u);
  EXPECT_NE(log.ads[1]->getHeadlineText(), ad.getHeadlineText());
}

TEST(NativeAd, RegisteredViewsAreRecordedAndTapsReachTheLoaderInOrder) {
  engine::testing::World w;
  simulator().scriptLoad(AdFormat::Native, LoadOutcome::filled().after(0));
  auto loader = AdLoader::Builder("native-unit").forNativeAd().build();
  LoaderLog log;
  log.listen(*loader);
  loader->loadAd(AdRequest());
  w.frame();
  ASSERT_EQ(log.ads.size(), 1u);
  NativeAd& ad = *log.ads[0];
  EXPECT_FALSE(simulator().clickNativeAd());  // no view to tap yet

  auto& panel = engine::SceneObject::create("NativePanel");
  // Images are registered as a list and the icon as a single object. The same panel serves both
  // and counts as two views.
  EXPECT_TRUE(ad.registerImageGameObjects({engine::Ref<engine::SceneObject>(panel)}));
  EXPECT_TRUE(ad.registerIconImageGameObject(panel));
  // A null object is refused and adds no view, which is why the size below is 2.
  EXPECT_FALSE(ad.registerHeadlineTextGameObject(nullptr));
  ASSERT_EQ(ad.registeredViews().size(), 2u);
  // Views keep the order of registration, so the icon follows the image.
  EXPECT_EQ(ad.registeredViews()[1].asset, NativeAsset::Icon);
  EXPECT_EQ(engine::dump(simulator().recorder().calls("native.register")[0].args),
            R"({"adUnitId":"native-unit","asset":"image","objects":["NativePanel"]})");

  // The tap is accepted at once, while its events wait for the next frame and the close comes
  // later still.
  EXPECT_TRUE(simulator().clickNativeAd());
  EXPECT_EQ(log.events, std::vector<std::string>{"loaded"});
  w.frame();
  EXPECT_EQ(log.events, (std::vector<std::string>{"loaded", "clicked", "opening"}));
  w.advance(1);
  EXPECT_EQ(log.events.back(), "closed");
}

TEST(NativeAd, ALoaderWithoutTheNativeFormatFails) {
  engine::testing::World w;
  // Built without forNativeAd, so the load has no format to ask for. The failure still arrives a
  // frame later, not inside loadAd.
  auto loader = AdLoader::Builder("native-unit").build();
  LoaderLog log;
  log.listen(*loader);
  loader->loadAd(AdRequest());
  EXPECT_TRUE(log.events.empty());
  w.frame();
  EXPECT_EQ(log.events, std::vector<std::string>{"failed 1 No ad format was requested."});
}

}  // namespace
}  // namespace sdk::admob

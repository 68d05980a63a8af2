/*
 * Checks how ad settings and the ad order are read from JSON, and what a lookup or a rank answers
 * when its data is absent. Where log lines are counted, a World is built before the parsing, since
 * the tests check both the value that is kept and the number of lines written. The later tests
 * follow a rank through AdTypeSettings, MediationSettings and Advertiser, and show where a written
 * rank is shared and where it is copied.
 */
#include "game/kit/ads/AdSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "game/kit/ads/AdOrder.h"
#include "game/kit/ads/Advertiser.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;

TEST(AdSettings, ShippedAssetReadsWithoutALine) {
  engine::testing::World w;
  auto* s = w.engine().service<engine::Resources>().dataAsset<AdSettings>("AdSettingsData");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(w.console().lines().size(), 0u);
  ASSERT_EQ(s->mediationSettings.size(), 2u);
  EXPECT_EQ(
      s->GetAdvertiserSettings(SupportedAdvertisers::AppLovin)->orderFor(SupportedAdTypes::Banner),
      2);
  const auto* admob = s->GetPlaftormSettings(SupportedAdvertisers::Admob);
  ASSERT_NE(admob, nullptr);
  EXPECT_FALSE(admob->front().idBanner.id.empty());
  EXPECT_TRUE(admob->front().idMrec.notRequired);
  // The Amazon ids come from the asset only.
  EXPECT_EQ(s->adAmazon.sdk_key.size(), 36u);
  // A default-built AdAmazon has no key, so the 36 characters above can't be a built-in default.
  EXPECT_TRUE(AdAmazon{}.sdk_key.empty());
  EXPECT_TRUE(AdAmazon{}.use_inter_static);
}

TEST(AdSettings, MemberOfTheWrongTypeKeepsItsDefaultWithOneLine) {
  engine::testing::World w;
  // Five things are wrong here: a string for a number, a number for a bool, an unknown enum name,
  // an object for a list, and a 7 among objects. The other members are valid, so one bad member
  // must not stop the reader from filling its neighbours.
  auto s = AdSettings::fromJson(*engine::parseJson(
      R"({"MaxRetryLoadAd":"7","debugMode":1,"bannerType":"Huge","timeLoadingShow":2.5,
          "consentCanvas":"Canvas","mediationSettings":{"advertiser":"Admob"},
          "advertiserSettings":[{"advertiser":"AppLovin","useSDK":true},7]})",
      "t"));
  EXPECT_EQ(s.MaxRetryLoadAd, 10);
  EXPECT_FALSE(s.debugMode);
  EXPECT_EQ(s.bannerType, BannerType::Adaptive);
  EXPECT_FLOAT_EQ(s.timeLoadingShow, 2.5f);
  EXPECT_EQ(s.consentCanvas.name, "Canvas");
  EXPECT_FALSE(s.consentPopup.valid());
  EXPECT_TRUE(s.mediationSettings.empty());
  // A bad element is dropped alone: the list keeps its first entry, while mediationSettings, wrong
  // as a whole, stays empty.
  ASSERT_EQ(s.advertiserSettings.size(), 1u);
  EXPECT_TRUE(s.advertiserSettings[0].useSDK);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "AdSettingsData.MaxRetryLoadAd"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "AdSettingsData.debugMode"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "AdSettingsData.bannerType"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "AdSettingsData.mediationSettings"), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "advertiserSettings[1]"), 1);
  // One line for each of the five faults and no more, so members that are simply absent, such as
  // consentPopup, are read silently.
  EXPECT_EQ(w.console().lines().size(), 5u);
}

TEST(AdSettings, LookupsAnswerNoneForAMissingNetwork) {
  AdSettings s;
  EXPECT_EQ(s.GetAdvertiserSettings(SupportedAdvertisers::Admob), nullptr);
  EXPECT_EQ(s.GetPlaftormSettings(SupportedAdvertisers::Admob), nullptr);
}

TEST(MediationSettings, CopiesShareTheirTypeSettings) {
  auto t = [](SupportedAdTypes type, int order) {
    auto s = std::make_shared<AdTypeSettings>(type);
    s->Order(order);
    return s;
  };
  MediationSettings a(SupportedAdvertisers::AppLovin, t(SupportedAdTypes::Banner, 3),
                      t(SupportedAdTypes::Interstitial, 1), t(SupportedAdTypes::Rewarded, 1),
                      nullptr, nullptr, nullptr);
  MediationSettings b(a);
  // Both objects point to the same AdTypeSettings, so a write through b shows in a. The negative
  // rank comes back as it was written, not raised to 0.
  b.bannerSettings->Order(-1);
  EXPECT_EQ(a.orderFor(SupportedAdTypes::Banner), -1);
  EXPECT_EQ(a.advertiserName, "AppLovin");
  // Absent settings count as 0; writing an order makes them, for every copy made later.
  EXPECT_EQ(a.orderFor(SupportedAdTypes::AppOpen), 0);
  a.setOrder(SupportedAdTypes::AppOpen, 2);
  EXPECT_EQ(a.appOpenSettings->adType, SupportedAdTypes::AppOpen);
  EXPECT_EQ(MediationSettings(a).orderFor(SupportedAdTypes::AppOpen), 2);
  // AdTypeSettings copies are copies.
  AdTypeSettings c(*a.bannerSettings);
  c.Order(9);
  EXPECT_EQ(a.bannerSettings->Order(), -1);
}

TEST(Advertiser, WithoutMediationSettingsServesNothingUntilAnOrderIsWritten) {
  engine::testing::World w;
  Advertiser a(true, nullptr, SupportedAdvertisers::AppLovin, nullptr, {});
  EXPECT_EQ(a.mediationSettings->advertiserName, "AppLovin");
  EXPECT_EQ(a.order(SupportedAdTypes::Banner), 0);
  // The rank is written after the Advertiser was built and still shows in order(), so order() must
  // not answer from a value stored at construction.
  a.mediationSettings->setOrder(SupportedAdTypes::Banner, 2);
  EXPECT_EQ(a.order(SupportedAdTypes::Banner), 2);
}

TEST(AdOrder, ReadsListsAndRefusesWhatIsNoOrder) {
  engine::testing::World w;
  // The 3 is skipped without a line because the list still holds strings, and "Foo" stays although
  // it names no known network: parsing doesn't check names.
  auto order = AdOrder::parse(R"({"OrderBanner":["AppLovin",3,"Foo"],"OrderReward":[]})", "t");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->OrderBanner, (std::vector<std::string>{"AppLovin", "Foo"}));
  EXPECT_TRUE(order->OrderNative.empty());  // missing reads as empty
  EXPECT_TRUE(order->OrderReward.empty());
  EXPECT_EQ(w.console().lines().size(), 0u);

  // Refused are text that doesn't parse, a root that is no object, a member that is no list, and a
  // list of numbers alone. A null member is refused too, though a missing one reads as empty.
  const char* bad[] = {"",
                       "[]",
                       "\"Admob\"",
                       "{\"OrderBanner\":\"Admob\"}",
                       "{\"OrderBanner\":[1,2]}",
                       "{\"OrderMrec\":null}",
                       "{"};
  for (const char* text : bad) {
    // Cleared for each text, so that the count below belongs to this text alone.
    w.console().clear();
    EXPECT_FALSE(AdOrder::parse(text, "t")) << text;
    EXPECT_EQ(w.console().lines().size(), 1u) << text;
  }
}

}  // namespace
}  // namespace game

/*
 * Feeds ad events straight into the facade's handlers and checks which events come out and in what
 * order, which level counters move and what revenue is booked. The Relay fixture writes the
 * watched events into one shared text log, so order can be compared across event types. Paid adds
 * analytics and attribution to the hub on top of it, so its own set-up has to run after Relay's.
 * Level tracking is attached by the tests themselves, which lets them call a handler without a
 * tracker, without a level record and with one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AdsRig.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"

namespace game {
namespace {

using Log = std::vector<std::string>;
using testing::AdsFixture;

struct Relay : AdsFixture {
  Advertisements* ads = nullptr;
  Log events;

  void SetUp() override {
    ads = &start();
    // The inner lambda keeps this and the name, not references to SetUp's locals, because the
    // events are raised after SetUp has returned.
    auto watch = [&](const char* name, Advertisements::Events& e) {
      e.subscribe([this, name](const AdEventData& d) {
        // A dash marks data without a placement, so InterClosed@- and InterClosed@x tell a cleared
        // placement from one passed through.
        events.push_back(std::string(name) + "@" + d.AdPlacement.value_or("-"));
      });
    };
    Advertisements& a = *ads;
    watch("BannerLoaded", a.OnBannerLoaded);
    watch("BannerClicked", a.OnBannerClicked);
    watch("BannerPaid", a.OnBannerPaid);
    watch("InterOpen", a.OnInterOpen);
    watch("InterShowFailed", a.OnInterShowFailed);
    watch("InterClosed", a.OnInterClosed);
    watch("InterPaid", a.OnInterPaid);
    watch("RewardedShowFailed", a.OnRewardedShowFailed);
    watch("RewardedClosed", a.OnRewardedClosed);
    watch("RewardedRecieve", a.OnRewardedRecieve);
    watch("AppOpenShowFailed", a.OnAppOpenShowFailed);
    watch("AppOpenClosed", a.OnAppOpenClosed);
    watch("NativenRequest", a.OnNativenRequest);
    watch("MrecLoaded", a.OnMrecLoaded);
    a.OnAdHide.subscribe([this](SupportedAdTypes t) {
      events.push_back("AdHide(" + std::string(engine::enumName(t)) + ")");
    });
    a.OnNativeShowing.subscribe([this] { events.push_back("NativeShowing"); });
  }
  AdEventData filled(const char* placement) {
    AdEventData d;
    d.AdPlacement = placement;
    return d;
  }
  // A new tracker has no level record; a test that wants counting must also assign eventLevelPlay.
  OrvLevelTracking& levelTracking() {
    auto& hub = OrvFirebase::Instance();
    auto& t = hub.gameObject().addComponent<OrvLevelTracking>();
    hub.levelTracking = engine::Ref<OrvLevelTracking>(t);
    return t;
  }
};

TEST_F(Relay, EventOrderPerFormatWithPlacementStamps) {
  struct Row {
    std::function<void(Advertisements&, AdEventData)> relay;
    Log raised;
  };
  // The order of the two events is not the same everywhere: a failed app-open show raises AdHide
  // first, while the other rows with AdHide raise it last. Banner clicks and MREC loads pass the
  // adapter's x through.
  const Row rows[] = {
      {[](Advertisements& a, AdEventData d) { a.HandleBannerClicked(d); }, {"BannerClicked@x"}},
      {[](Advertisements& a, AdEventData d) { a.HandleInterstitialClosed(d); },
       {"InterClosed@-", "AdHide(Interstitial)"}},
      {[](Advertisements& a, AdEventData d) { a.HandleInterstitialShowFailed(d); },
       {"InterShowFailed@-", "AdHide(Interstitial)"}},
      {[](Advertisements& a, AdEventData d) { a.HandleRewardShowFailed(d); },
       {"RewardedShowFailed@-", "AdHide(Rewarded)"}},
      {[](Advertisements& a, AdEventData d) { a.HandleRewardedClosed(d); },
       {"RewardedClosed@-", "AdHide(Rewarded)"}},
      {[](Advertisements& a, AdEventData d) { a.HandleAppOpenShowFailed(d); },
       {"AdHide(AppOpen)", "AppOpenShowFailed@-"}},
      {[](Advertisements& a, AdEventData d) { a.HandleAppOpenClosed(d); },
       {"AppOpenClosed@-", "AdHide(AppOpen)"}},
      {[](Advertisements& a, AdEventData d) { a.HandleNativeRequest(d); }, {"NativenRequest@-"}},
      {[](Advertisements& a, AdEventData d) { a.HandleMrecLoaded(d); }, {"MrecLoaded@x"}},
      {[](Advertisements& a, AdEventData) { a.HandNativeShowing(); }, {"NativeShowing"}},
  };
  // No request yet: stamped formats carry no placement, whatever the adapter filled.
  for (const auto& r : rows) {
    events.clear();
    r.relay(*ads, filled("x"));
    EXPECT_EQ(events, r.raised);
  }
  admob->interstitialReady = true;
  w.frame();
  ads->ShowInterstitial("level_end", engine::Callback<>());
  events.clear();
  // The data says x but the request said level_end, and the request wins.
  ads->HandleInterstitialClosed(filled("x"));
  EXPECT_EQ(events, (Log{"InterClosed@level_end", "AdHide(Interstitial)"}));
}

TEST_F(Relay, CountersGoToTheCurrentLevelRecordAndSaturate) {
  ads->HandleInterstitialOpen({});  // no level tracking at all: relayed, not counted
  auto& tracking = levelTracking();
  ads->HandleInterstitialOpen({});  // no record
  EXPECT_EQ(events, (Log{"InterOpen@-", "InterOpen@-"}));
  tracking.eventLevelPlay = LevelEvent{};
  // Which event counts depends on the format: loading for banner and MREC, opening for
  // interstitials, closing for rewarded and app open, showing for native.
  ads->HandleBannerLoaded({});
  ads->HandleInterstitialOpen({});
  ads->HandleRewardedClosed({});
  ads->HandleAppOpenClosed({});
  ads->HandNativeShowing();
  ads->HandleMrecLoaded({});
  ads->HandleInterstitialClosed({});  // closing counts nothing
  const LevelEvent& e = *tracking.eventLevelPlay;
  // The two openings relayed before the record existed are not made up for: interShow is 1, not 3.
  EXPECT_EQ((std::vector<int>{e.bannerShow, e.interShow, e.videoReward, e.aoaShow, e.nativeShow,
                              e.mrecShow}),
            (std::vector<int>{1, 1, 1, 1, 1, 1}));
  // One more step from the largest int would be signed overflow, which is undefined in C++, so the
  // counter has to stay where it is.
  tracking.eventLevelPlay->interShow = std::numeric_limits<int>::max();
  ads->HandleInterstitialOpen({});
  EXPECT_EQ(tracking.eventLevelPlay->interShow, std::numeric_limits<int>::max());
}

struct Paid : Relay {
  OrvAnalytics* analytics = nullptr;
  std::vector<std::string> paid;

  void SetUp() override {
    Relay::SetUp();
    auto& hub = OrvFirebase::Instance();
    analytics = &hub.gameObject().addComponent<OrvAnalytics>();
    analytics->EnableAnalytics = true;
    analytics->IsFirebaseInitialized = true;
    analytics->userActiveData = std::make_shared<UserActiveData>();
    hub.analytics = engine::Ref<OrvAnalytics>(analytics);
    auto& adjust = hub.gameObject().addComponent<OrvAdjust>();
    adjust.EnableAdjust = true;
    hub.adjust = engine::Ref<OrvAdjust>(adjust);
    w.engine().service<sdk::adjust::Adjust>().initSdk({"app-token-1234"});
    ads->OnPaid.subscribe([this](const std::string& n, const std::string& t, const AdPaidData& d) {
      paid.push_back(n + " " + t + " " + d.AdUnit);
    });
  }
  std::size_t revenueRecords() {
    return w.service<sdk::adjust::AdjustSimulator>().recorder().calls("trackAdRevenue").size();
  }
};

TEST_F(Paid, ImpressionIsBookedToAnalyticsAttributionAndTheLevel) {
  auto& tracking = levelTracking();
  tracking.eventLevelPlay = LevelEvent{};
  AdPaidData d{.Value = 0.25, .CurrencyCode = "USD", .AdUnit = "unit-1", .Mediation = "admob"};
  ads->HandlePaidEvent(SupportedAdvertisers::Admob, SupportedAdTypes::Interstitial, d);
  EXPECT_EQ(paid, (Log{"Admob Interstitial unit-1"}));
  EXPECT_EQ(w.firebaseEvents(), (Log{"ad_impression_admob", "ad_impression"}));
  auto revenue = w.service<sdk::adjust::AdjustSimulator>().recorder().calls("trackAdRevenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0].args["unit"], "unit-1");
  EXPECT_EQ(revenue[0].args["placement"], "Interstitial");
  EXPECT_DOUBLE_EQ(tracking.eventLevelPlay->revenueInLevel, 0.25);
  // Without a level record it still reaches analytics and attribution.
  tracking.eventLevelPlay.reset();
  // d is reused and the totals run on: 2 + 2 = 4 analytics events and 1 + 1 = 2 revenue records.
  ads->HandlePaidEvent(SupportedAdvertisers::AppLovin, SupportedAdTypes::Banner, d);
  EXPECT_EQ(w.firebaseEvents().size(), 4u);
  EXPECT_EQ(revenueRecords(), 2u);
}

TEST_F(Paid, UnknownOrBrokenValuesAreNotBooked) {
  auto& tracking = levelTracking();
  tracking.eventLevelPlay = LevelEvent{};
  // NaN needs its own case because ordering comparisons with it are false, so a plain test for a
  // value below zero would let it pass.
  for (double value : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    w.console().clear();
    ads->HandlePaidEvent(SupportedAdvertisers::AppLovin, SupportedAdTypes::Rewarded,
                         {.Value = value, .AdUnit = "u"});
    EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "is not booked"), 1) << value;
  }
  EXPECT_EQ(paid.size(), 3u);  // listeners still hear of it
  EXPECT_TRUE(w.firebaseEvents().empty());
  EXPECT_EQ(revenueRecords(), 0u);
  // One NaN or infinity added here would spoil the level's total for good, as later additions
  // cannot bring it back to a finite number.
  EXPECT_EQ(tracking.eventLevelPlay->revenueInLevel, 0.0);
}

// The limit counts UTF-16 units, not bytes: the face takes four bytes but two units. After 89
// letters it would end at unit 91, so it is dropped whole and 89 remain; after 88 it ends at
// exactly 90 and stays. An empty message gives a fixed text instead.
TEST(AdsErrorMessage, CutTo90UnitsWithoutSplittingACharacter) {
  const std::string face = "\xF0\x9F\x98\x80";  // two units
  struct Row {
    std::string in, out;
  };
  const Row rows[] = {
      {"", "Value of ErrorMessage is null"},
      {"short", "short"},
      {std::string(120, 'e'), std::string(90, 'e')},
      {std::string(89, 'e') + face + "tail", std::string(89, 'e')},
      {std::string(88, 'e') + face + "tail", std::string(88, 'e') + face},
  };
  for (const auto& r : rows) EXPECT_EQ(Advertisements::ConvertErrorMessage(r.in), r.out);
}

}  // namespace
}  // namespace game

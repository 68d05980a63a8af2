#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "AdBridge.h"

namespace game {
namespace {

using testing::AdBridge;
using Log = std::vector<std::string>;
using Events = Advertisements::Events Advertisements::*;

// The facade's events the relay carries, with the kind each is sent as.
const std::vector<std::pair<Events, const char*>>& relayed() {
  using A = Advertisements;
  static const std::vector<std::pair<Events, const char*>> rows = [] {
    std::vector<std::pair<Events, const char*>> r;
    for (Events e :
         {&A::OnBannerCallLoad, &A::OnBannerRequest, &A::OnBannerLoaded, &A::OnBannerLoadFailed,
          &A::OnBannerCallShow, &A::OnBannerFailed, &A::OnBannerClicked, &A::OnBannerOpen,
          &A::OnBannerPaid, &A::OnBannerShow, &A::OnBannerHide})
      r.emplace_back(e, "ad_banner");
    for (Events e : {&A::OnInterCallLoad, &A::OnInterRequest, &A::OnInterLoaded,
                     &A::OnInterLoadFailed, &A::OnInterCallShow, &A::OnInterOpen,
                     &A::OnInterShowFailed, &A::OnInterClicked, &A::OnInterClosed, &A::OnInterPaid})
      r.emplace_back(e, "ad_inter");
    for (Events e : {&A::OnRewardedCallLoad, &A::OnRewardedRequest, &A::OnRewardedLoaded,
                     &A::OnRewardedLoadFailed, &A::OnRewardedCallShow, &A::OnRewardedOpen,
                     &A::OnRewardedShowFailed, &A::OnRewardedClicked, &A::OnRewardedClosed,
                     &A::OnRewardedRecieve, &A::OnRewardedPaid})
      r.emplace_back(e, "ad_reward");
    for (Events e :
         {&A::OnAppOpenCallLoad, &A::OnAppOpenRequest, &A::OnAppOpenLoaded, &A::OnAppOpenLoadFailed,
          &A::OnAppOpenCallShow, &A::OnAppOpenOpen, &A::OnAppOpenShowFailed, &A::OnAppOpenClicked,
          &A::OnAppOpenClosed, &A::OnAppOpenPaid})
      r.emplace_back(e, "ad_open");
    // The native events are declared on two bases of the facade: name the element type.
    for (Events e : std::initializer_list<Events>{
             &A::OnNativeCallLoad, &A::OnNativenRequest, &A::OnNativeLoaded, &A::OnNativeLoadFailed,
             &A::OnNativeCallShow, &A::OnNativeOpen, &A::OnNativeShowFailed, &A::OnNativeClicked})
      r.emplace_back(e, "ad_native");
    return r;
  }();
  return rows;
}

struct AdRelay : AdBridge {
  // Raises every relayed event once, each with an action of its own; the names the kit's
  // analytics would send for them.
  Log raiseAll(Advertisements& facade) {
    Log expected;
    int i = 0;
    for (auto [event, kind] : relayed()) {
      AdEventData data;
      data.AdPlatForm = "Admob";
      data.AdAction = "step" + std::to_string(i++);
      (facade.*event).raise(data);
      expected.push_back(std::string(kind) + "_" + data.AdAction);
    }
    return expected;
  }
};

TEST_F(AdRelay, EveryEventReachesAnalyticsOnceWithItsKind) {
  Advertisements& facade = startBridge();
  ASSERT_EQ(relayed().size(), 50u);
  Log expected = raiseAll(facade);
  EXPECT_EQ(events("ad_"), expected);

  // A second controller wakes and starts; the registered one still relays alone.
  auto& second = engine::SceneObject::create("AdsController 2");
  second.addComponent<AdvertisementsController>().InitAdEvents();  // asked directly too
  w.advance(1.6);
  Log again = raiseAll(facade);
  expected.insert(expected.end(), again.begin(), again.end());
  EXPECT_EQ(events("ad_"), expected);

  AdPaidData paid;
  paid.MicroValue = 1500;
  facade.OnPaid.raise("Admob", "Interstitial", paid);
  EXPECT_EQ(w.console().count("==> Paid Event Admob Interstitial 1500"), 1);

  // Once the relay object is gone nothing is relayed, by it or by the other one.
  engine::destroy(bridge->gameObject());
  w.frame();
  raiseAll(facade);
  facade.OnPaid.raise("Admob", "Interstitial", paid);
  EXPECT_EQ(events("ad_"), expected);
  EXPECT_EQ(w.console().count("==> Paid Event"), 1);
}

TEST_F(AdRelay, MilestonesEveryFifthViewUpToFifty) {
  Advertisements& facade = startBridge();
  auto close = [&] {
    AdEventData d;
    d.AdAction = "closed";
    facade.HandleInterstitialClosed(d);
  };
  auto reward = [&] {
    AdEventData d;
    d.AdAction = "receive";
    facade.HandleRewardedRecieve(d);
  };
  auto rewardlessClose = [&] {
    AdEventData d;
    d.AdAction = "closed";
    facade.HandleRewardedClosed(d);
  };
  auto sent = [&] {
    w.advance(0.3);
    return events("campaign_");
  };
  for (int i = 0; i < 4; ++i) close();
  EXPECT_TRUE(sent().empty());
  close();
  EXPECT_EQ(sent(), (Log{"campaign_ad_total_view_5", "campaign_ad_inter_view"}));
  auto params = w.firebase("analytics.logEvent").back().args["params"];
  EXPECT_EQ(params, engine::Json::parse(R"([{"name":"number","type":"string","value":"5"},
      {"name":"day","type":"string","value":"2"},{"name":"session","type":"string","value":"3"}])"));

  // Rewards count toward the total and their own count; a close without one counts nothing.
  for (int i = 0; i < 3; ++i) rewardlessClose();
  for (int i = 0; i < 3; ++i) reward();
  for (int i = 0; i < 2; ++i) close();
  EXPECT_EQ(sent(), (Log{"campaign_ad_total_view_5", "campaign_ad_inter_view",
                         "campaign_ad_total_view_10"}));
  EXPECT_EQ(save->getValueNode("campaign_ad_video_view", 0), 3);
  EXPECT_EQ(save->getValueNode("campaign_ad_inter_view", 0), 7);

  // The fiftieth counted view is the last milestone.
  save->setValueNode("campaign_ad_total_view_", 49, true);
  save->setValueNode("campaign_ad_inter_view", 54, true);
  close();
  close();
  Log tail = sent();
  EXPECT_EQ(Log(tail.begin() + 3, tail.end()), Log{"campaign_ad_total_view_50"});
  EXPECT_EQ(save->getValueNode("campaign_ad_total_view_", 0), 51);
}

TEST_F(AdRelay, FirstShowFlagsAndUserProperties) {
  startBridge();
  EXPECT_TRUE(bridge->getAdFirstChecking("Native"));
  ads->setAdFirstChecking("Native");  // what the native panel calls
  EXPECT_FALSE(bridge->getAdFirstChecking("Native"));
  EXPECT_EQ(save->getKey("isAdFirstNative", -1), 0);
  EXPECT_TRUE(bridge->getAdFirstChecking("Interstitial"));
  EXPECT_FALSE(bridge->getAdFirstChecking("inter_egg_done"));  // no format name
  bridge->setAdFirstChecking("inter_egg_done");                // does nothing

  // The ad parameters read the first-show flag of the placement's format.
  auto p = ads->getParamAdByData("Admob", "Native", "src", "unit", "", 5'000'000'000, "ignored",
                                 true, 12);
  ASSERT_EQ(p.size(), 9u);
  EXPECT_EQ(p[5].int_value, INT32_MAX);  // saturated, not wrapped
  EXPECT_TRUE(p[6].is_bool_value && !p[6].bool_value);
  EXPECT_EQ(p[7].string_value, "True");

  // A first session sets all four properties; later ones only raise day and session.
  hub->userActiveData->UserActiveSession = 1;
  hub->userActiveData->UserActiveDay = 1;
  ads->initUserProperty();
  w.advance(0.3);
  std::vector<std::pair<std::string, std::string>> set;
  for (const auto& c : w.firebase("analytics.setUserProperty"))
    set.emplace_back(c.args["userProperty"], c.args["value"]);
  EXPECT_EQ(set, (std::vector<std::pair<std::string, std::string>>{{"up_level", "level_1"},
                                                                   {"up_mode", "campaign"},
                                                                   {"session_count", "session_1"},
                                                                   {"day_count", "day_1"}}));
  EXPECT_EQ(w.console().count("SetUserProperty initUserProperty: 1"), 1);
}

}  // namespace
}  // namespace game

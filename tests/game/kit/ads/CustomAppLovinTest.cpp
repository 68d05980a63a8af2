#include "game/kit/ads/CustomAppLovin.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AdapterRig.h"

namespace game::testing {
namespace {

using sdk::max::AdFormat;
using sdk::max::LoadOutcome;
using sdk::max::ShowOutcome;

struct AppLovin : ::testing::Test, AdapterRig<CustomAppLovin> {
  std::vector<std::string> since(std::size_t from) const {
    return {host->log.begin() + static_cast<long>(from), host->log.end()};
  }
};

// MAX acts on every callback at once; revenue is relayed first, then booked.
TEST_F(AppLovin, StepsInOrderPerFormat) {
  start();
  struct Row {
    const char* format;
    std::vector<std::string> expected;
  };
  std::vector<std::string> inter = {
      "HandleInterstitialCallShow call_show", "HandleInterstitialOpen open",
      "HandleInterstitialPaid paid",          "book AppLovin Interstitial",
      "HandleInterstitialClosed closed",      "caller",
      "HandleInterstitialCallLoad call_load", "HandleInterstitialRequest request"};
  std::vector<std::string> reward = {
      "HandleRewardedCallShow call_show", "HandleRewardedOpen open",
      "HandleRewardedPaid paid",          "book AppLovin Rewarded",
      "HandleRewardedRecieve receive",    "caller true",
      "HandleRewardedClosed closed",      "HandleRewardedCallLoad call_load",
      "HandleRewardedRequest request"};
  std::vector<std::string> open = {
      "HandleAppOpenCallShow call_show", "HandleAppOpenOpen open",      "HandleAppOpenPaid paid",
      "book AppLovin AppOpen",           "HandleAppOpenClosed closed",  "caller",
      "HandleAppOpenCallLoad call_load", "HandleAppOpenRequest request"};
  for (const Row& row :
       {Row{"interstitial", inter}, Row{"rewarded", reward}, Row{"appOpen", open}}) {
    SCOPED_TRACE(row.format);
    std::size_t from = host->log.size();
    std::string f = row.format;
    if (f == "interstitial") ads->ShowInterstitial([this] { host->log.push_back("caller"); });
    if (f == "rewarded")
      ads->ShowRewardVideo([this](bool got) {
        host->log.push_back(std::string("caller ") + (got ? "true" : "false"));
      });
    if (f == "appOpen") ads->ShowAppOpenAd([this] { host->log.push_back("caller"); });
    w.advance(6.0);
    auto log = since(from);
    log.resize(std::min(log.size(), row.expected.size()));
    EXPECT_EQ(log, row.expected);
    w.advance(1.0);
  }
}

TEST(AppLovinDebugger, TheMediationDebuggerOpensInDebugOnlyWhenAskedFor) {
  struct Row {
    bool debug, mediationsDebug, creative, mediation;
  };
  for (const Row& r : {Row{false, false, false, false}, Row{false, true, true, false},
                       Row{true, false, false, false}, Row{true, true, true, true}}) {
    SCOPED_TRACE(std::to_string(r.debug) + " " + std::to_string(r.mediationsDebug));
    AdapterRig<CustomAppLovin> rig;
    rig.host->debug = r.debug;
    rig.host->enableAppLovinMediationsDebug = r.mediationsDebug;
    rig.start();
    const auto& calls = rig.max().recorder();
    EXPECT_EQ(calls.count("setCreativeDebuggerEnabled"), r.creative ? 1u : 0u);
    EXPECT_EQ(calls.count("showMediationDebugger"), r.mediation ? 1u : 0u);
  }
}

// A failed interstitial reloads before its callers hear of it, and a failing caller does
// not keep the other from hearing; a failed app-open ad answers first, then reloads.
TEST_F(AppLovin, ADisplayFailureReloadsAndAnswersInEachFormatsOrder) {
  start();
  max().profile(AdFormat::Interstitial).showFailRate = 1;
  max().profile(AdFormat::AppOpen).showFailRate = 1;
  std::size_t from = host->log.size();
  ads->ShowInterstitial([this] {
    host->log.push_back("caller");
    throw std::runtime_error("first caller fails");
  });
  // Both callers waiting on the one ad (the text form would be answered at once now).
  ads->OnInterstitialClosedWithAdvertiser = [this](std::string n) {
    host->log.push_back("caller " + n);
  };
  w.advance(1.0);
  auto log = since(from);
  std::vector<std::string> inter = {"HandleInterstitialCallShow call_show",
                                    "HandleInterstitialShowFailed show_failed",
                                    "HandleInterstitialCallLoad call_load",
                                    "HandleInterstitialRequest request",
                                    "caller",
                                    "caller AppLovin"};
  log.resize(std::min(log.size(), inter.size()));
  EXPECT_EQ(log, inter);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "first caller fails"), 1);

  w.advance(2.0);
  from = host->log.size();
  ads->ShowAppOpenAd([this] { host->log.push_back("caller"); });
  w.advance(1.0);
  log = since(from);
  std::vector<std::string> open = {
      "HandleAppOpenCallShow call_show", "HandleAppOpenShowFailed show_failed", "caller",
      "HandleAppOpenCallLoad call_load", "HandleAppOpenRequest request"};
  log.resize(std::min(log.size(), open.size()));
  EXPECT_EQ(log, open);
}

TEST_F(AppLovin, ARewardedVideoClosedBeforeItsRewardCompletesFalse) {
  start();
  max().scriptShow(AdFormat::Rewarded, ShowOutcome::success().withoutReward());
  std::vector<bool> answers;
  ads->ShowRewardVideo([&](bool got) { answers.push_back(got); });
  max().profile(AdFormat::Rewarded).fillRate = 0;  // the reload after the close fails
  w.advance(6.0);
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Not ready: "call_show" still goes out, and the caller hears nothing.
  w.advance(1.0);
  ASSERT_FALSE(ads->IsRewardVideoAvailable());
  ads->ShowRewardVideo([&](bool got) { answers.push_back(got); });
  w.advance(6.0);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(host->count("HandleRewardedCallShow call_show"), 2);
}

TEST_F(AppLovin, AnAppOpenCallbackWithNothingReadyRunsAtTheNextClose) {
  max().profile(AdFormat::AppOpen).fillRate = 0;
  start();
  int waited = 0;
  ads->ShowAppOpenAd([&] { ++waited; });
  EXPECT_EQ(waited, 0);
  max().profile(AdFormat::AppOpen).fillRate = 1;
  ads->LoadAppOpenAd();
  w.advance(1.0);
  ads->ShowAppOpenAd();
  w.advance(6.0);
  EXPECT_EQ(waited, 1);
}

TEST_F(AppLovin, AnEmptyInterstitialUnitStillRelaysTheShowCallAndAnswersAtOnce) {
  Units u;
  u.interstitial = "";
  start(u);
  EXPECT_TRUE(host->actions("HandleInterstitialCallLoad").empty());
  EXPECT_FALSE(ads->IsInterstitialAvailable());
  int closed = 0;
  ads->ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(host->count("HandleInterstitialCallShow call_show"), 1);
  EXPECT_GE(ads->timeShowInterstitial, 0);
}

TEST_F(AppLovin, TheBannerIsCreatedOnceAndLaterShowsRelayLoadOnly) {
  host->adsBannerType = BannerType::Banner;
  host->adsBannerPosition = BannerPosition::Top;
  start();
  std::vector<bool> answers;
  ads->ShowBanner([&](bool s) { answers.push_back(s); });
  w.advance(1.0);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(host->actions("HandleBannerCallLoad"), std::vector<std::string>{"load"});
  EXPECT_EQ(host->actions("HandleBannerRequest"), std::vector<std::string>{"create"});
  EXPECT_EQ(host->last("load")->AdPlacement, "Top");
  const auto* banner = max().banner("banner-unit");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->position, sdk::max::BannerPosition::TopCenter);
  EXPECT_EQ(banner->placement, "MY_BANNER_PLACEMENT");
  ASSERT_TRUE(banner->width);
  EXPECT_EQ(*banner->width, 320);
  ads->HideBanner();
  ads->ShowBanner([&](bool s) { answers.push_back(s); });
  w.advance(1.0);
  EXPECT_EQ(host->actions("HandleBannerCallLoad"), (std::vector<std::string>{"load", "load"}));
  EXPECT_EQ(host->actions("HandleBannerRequest").size(), 1u);
  EXPECT_EQ(max().recorder().count("banner.create"), 1u);
  EXPECT_EQ(ads->BannerHeight(), 0);
}

TEST_F(AppLovin, TheSdkKeyIsNeverWrittenWhole) {
  host->debug = true;
  Units u;
  u.app = "abcd-secret-sdk-key";
  start(u);
  EXPECT_TRUE(max().hasSdkKey());
  EXPECT_TRUE(max().isInitialized());
  EXPECT_EQ(w.console().count("APPID: abcd***************"), 1);
  EXPECT_EQ(w.console().count(" SDK key: abcd***************"), 1);
  EXPECT_EQ(w.console().count("secret-sdk-key"), 0);
}

TEST_F(AppLovin, AnEmptySdkKeyLeavesTheNetworkUnstarted) {
  Units u;
  u.app = "";
  start(u);
  EXPECT_FALSE(ads->initialized);
  EXPECT_FALSE(max().isInitialized());
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "AppLovin has no SDK key"), 1);
  int closed = 0;
  ads->ShowInterstitial([&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(AppLovin, AnUnknownRevenueIsRelayedAndPassedOnAsGiven) {
  max().scriptLoad(AdFormat::Interstitial, LoadOutcome::filled().paying(-1));
  start();
  ads->ShowInterstitial(nullptr);
  w.advance(1.0);
  EXPECT_EQ(host->last("paid")->AdPaidValue, -1);
  ASSERT_EQ(host->booked.size(), 1u);
  EXPECT_EQ(host->booked[0].Value, -1);
  EXPECT_EQ(host->booked[0].CurrencyCode, "USD");
}

TEST_F(AppLovin, ConsentFlagsFollowTheConsentPair) {
  start({}, UserConsent::Deny, UserConsent::Deny);
  auto last = [&](const char* op) { return max().recorder().calls(op).back().args["value"]; };
  EXPECT_EQ(last("setHasUserConsent"), false);
  EXPECT_EQ(last("setDoNotSell"), true);
  ads->UpdateConsent(UserConsent::Unset, UserConsent::Accept);
  EXPECT_EQ(last("setHasUserConsent"), true);
  EXPECT_EQ(last("setDoNotSell"), false);
}

}  // namespace
}  // namespace game::testing

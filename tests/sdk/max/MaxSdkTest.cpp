/*
 * Drives the static MaxSdk calls against a simulated ad service and checks which callbacks arrive,
 * in which order and on which frame. Load and show outcomes are scripted in advance; the calls
 * return without events, which follow as World advances time. The event logs subscribe to the
 * shared MaxSdkCallbacks and turn events into text lines that a test can compare as a whole. The
 * full-screen tests run once for each of three formats through small dispatch helpers, while
 * banners have tests of their own because they refresh repeatedly.
 */
#include "sdk/max/MaxSdk.h"

#include <gtest/gtest.h>

#include "sdk/max/MaxSimulator.h"
#include "support/World.h"

namespace sdk::max {
namespace {

// Every event of the full-screen formats, one line each: "<event> <unit> <detail>".
struct EventLog {
  std::vector<std::string> lines;
  // Filled by the five events that share one handler shape, not by failures or rewards. An index
  // here matches one in lines only until the first such event.
  std::vector<AdInfo> infos;

  void listen(FullScreenCallbacks& c) {
    // Makes a handler that remembers its event name. The outer lambda runs once per subscription,
    // the inner one once per event.
    auto info = [this](const char* name) {
      return [this, name](const std::string& unit, const AdInfo& i) {
        lines.push_back(std::string(name) + " " + unit);
        infos.push_back(i);
      };
    };
    c.onAdLoadedEvent.subscribe(info("loaded"));
    c.onAdDisplayedEvent.subscribe(info("displayed"));
    c.onAdRevenuePaidEvent.subscribe(info("revenue"));
    c.onAdClickedEvent.subscribe(info("clicked"));
    c.onAdHiddenEvent.subscribe(info("hidden"));
    c.onAdLoadFailedEvent.subscribe([this](const std::string& unit, const ErrorInfo& e) {
      lines.push_back("loadFailed " + unit + " " + errorCodeName(e.code) + " " + e.message);
    });
    c.onAdDisplayFailedEvent.subscribe(
        [this](const std::string& unit, const ErrorInfo& e, const AdInfo&) {
          lines.push_back("displayFailed " + unit + " " + errorCodeName(e.code) + " " + e.message);
        });
  }
  void listen(RewardedCallbacks& c) {
    // The cast picks the overload for the base type. Without it this call would choose this same
    // function again and recurse without end.
    listen(static_cast<FullScreenCallbacks&>(c));
    c.onAdReceivedRewardEvent.subscribe(
        [this](const std::string& unit, const Reward& r, const AdInfo&) {
          lines.push_back("reward " + unit + " " + r.label + " " + std::to_string(r.amount));
        });
  }
};

// Gives the part that the formats share. A format other than Rewarded or AppOpen gets the
// interstitial callbacks.
FullScreenCallbacks& callbacksOf(AdFormat f) {
  auto& c = MaxSdkCallbacks::get();
  return f == AdFormat::Rewarded ? c.rewarded : f == AdFormat::AppOpen ? c.appOpen : c.interstitial;
}

void listenTo(AdFormat f, EventLog& log) {
  // Rewarded is handled apart because overloads are chosen by static type: through the base
  // reference from callbacksOf, the log would miss the reward event.
  if (f == AdFormat::Rewarded)
    log.listen(MaxSdkCallbacks::get().rewarded);
  else
    log.listen(callbacksOf(f));
}

// A format outside these three loads nothing. In ready() below, by contrast, whatever is neither
// interstitial nor rewarded is asked as app open.
void load(AdFormat f, const std::string& unit) {
  if (f == AdFormat::Interstitial) MaxSdk::loadInterstitial(unit);
  if (f == AdFormat::Rewarded) MaxSdk::loadRewardedAd(unit);
  if (f == AdFormat::AppOpen) MaxSdk::loadAppOpenAd(unit);
}

bool ready(AdFormat f, const std::string& unit) {
  if (f == AdFormat::Interstitial) return MaxSdk::isInterstitialReady(unit);
  if (f == AdFormat::Rewarded) return MaxSdk::isRewardedAdReady(unit);
  return MaxSdk::isAppOpenAdReady(unit);
}

void show(AdFormat f, const std::string& unit, const std::string& placement) {
  if (f == AdFormat::Interstitial) MaxSdk::showInterstitial(unit, placement);
  if (f == AdFormat::Rewarded) MaxSdk::showRewardedAd(unit, placement);
  if (f == AdFormat::AppOpen) MaxSdk::showAppOpenAd(unit, placement);
}

TEST(MaxSdk, StartsOnceWithItsConfigurationAndNeverShowsTheKey) {
  engine::testing::World w;
  simulator().setInitLatency(1);
  simulator().setCountryCode("DE");
  int started = 0;
  std::string country;
  MaxSdkCallbacks::get().onSdkInitializedEvent.subscribe([&](const SdkConfiguration& c) {
    ++started;
    country = c.countryCode;
  });
  // Without a key the call logs an error and starts nothing, and it must not block the proper
  // start that follows.
  MaxSdk::initializeSdk();  // no key yet
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "without an SDK key"), 1);
  w.advance(2);
  EXPECT_EQ(started, 0);

  MaxSdk::setSdkKey("k3y-SECRET-0123456789");
  MaxSdk::initializeSdk();
  // The second call comes while the first is still under way, and the event must nevertheless fire
  // once.
  MaxSdk::initializeSdk();
  EXPECT_EQ(started, 0);
  // The configuration stays blank until initialization has ended, one second after the call.
  EXPECT_EQ(MaxSdk::getSdkConfiguration().countryCode, "");
  w.advance(1);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(country, "DE");
  EXPECT_EQ(MaxSdk::getSdkConfiguration().countryCode, "DE");
  w.advance(3);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(simulator().hasSdkKey());
  EXPECT_EQ(w.console().count("k3y-SECRET"), 0);
  // The key must not leak through the recorder either, so the arguments of each recorded call are
  // searched for it.
  for (const auto& call : simulator().recorder().calls())
    EXPECT_EQ(engine::dump(call.args).find("k3y-SECRET"), std::string::npos);
}

TEST(MaxSdk, RecordsSettingsInOrder) {
  engine::testing::World w;
  MaxSdk::setVerboseLogging(true);
  MaxSdk::setTestDeviceAdvertisingIdentifiers({"ABCD-1234"});
  MaxSdk::setHasUserConsent(true);
  MaxSdk::setIsAgeRestrictedUser(false);
  MaxSdk::setDoNotSell(true);
  MaxSdk::setCreativeDebuggerEnabled(true);
  MaxSdk::showMediationDebugger();
  const Recorder& rec = simulator().recorder();
  EXPECT_EQ(rec.names(),
            (std::vector<std::string>{"setVerboseLogging", "setTestDeviceAdvertisingIdentifiers",
                                      "setHasUserConsent", "setIsAgeRestrictedUser", "setDoNotSell",
                                      "setCreativeDebuggerEnabled", "showMediationDebugger"}));
  EXPECT_EQ(engine::dump(rec.calls()[1].args), R"({"ids":["ABCD-1234"]})");
  EXPECT_EQ(engine::dump(rec.calls()[4].args), R"({"value":true})");
  EXPECT_EQ(w.console().count("[sdk] max.showMediationDebugger"), 1);
}

class MaxFullScreen : public ::testing::TestWithParam<AdFormat> {};

TEST_P(MaxFullScreen, ScriptedFillThenShowWithPlacementOnLaterFrames) {
  engine::testing::World w;
  AdFormat f = GetParam();
  // Scripts are queued before the calls that use them. The network and revenue given here must
  // turn up again in the ad info of the events.
  simulator().scriptLoad(f, LoadOutcome::filled().after(0.5).from("Sample Network").paying(0.0125));
  simulator().scriptShow(f, ShowOutcome::success().withClick().closedAfter(6));
  simulator().setReward("Reward", 1);
  // Sets just this one member; the scripts queued above stay in place. The dereference relies on
  // the literal being valid JSON.
  simulator().configure(*engine::parseJson(R"({"revenuePrecision": "exact"})", "settings"));
  EventLog log;
  listenTo(f, log);
  load(f, "unit-1");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(ready(f, "unit-1"));
  w.advance(0.5);
  EXPECT_EQ(log.lines, std::vector<std::string>{"loaded unit-1"});
  EXPECT_TRUE(ready(f, "unit-1"));
  EXPECT_EQ(log.infos[0].networkName, "Sample Network");
  // The placement is passed to show, so it is still empty when the ad has loaded.
  EXPECT_EQ(log.infos[0].placement, "");

  show(f, "unit-1", "level_end");
  EXPECT_EQ(log.lines.size(), 1u);
  // Readiness ends inside the show call, although the first event follows a frame later.
  EXPECT_FALSE(ready(f, "unit-1"));
  w.frame();
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"loaded unit-1", "displayed unit-1", "revenue unit-1"}));
  // The third entry belongs to the revenue event, after loaded and displayed.
  const AdInfo& paid = log.infos[2];
  EXPECT_EQ(paid.adUnitIdentifier, "unit-1");
  EXPECT_EQ(paid.placement, "level_end");
  EXPECT_EQ(paid.networkName, "Sample Network");
  EXPECT_DOUBLE_EQ(paid.revenue, 0.0125);
  EXPECT_EQ(paid.revenuePrecision, "exact");
  EXPECT_EQ(paid.adFormat, adFormatLabel(f));
  w.advance(6);
  std::vector<std::string> expected{"loaded unit-1", "displayed unit-1", "revenue unit-1",
                                    "clicked unit-1"};
  // The other two formats have no reward event, so their sequence goes straight from the click to
  // the hide.
  if (f == AdFormat::Rewarded) expected.push_back("reward unit-1 Reward 1");
  expected.push_back("hidden unit-1");
  EXPECT_EQ(log.lines, expected);
  EXPECT_FALSE(ready(f, "unit-1"));
  EXPECT_EQ(simulator().recorder().names(),
            (std::vector<std::string>{std::string(formatName(f)) + ".load",
                                      std::string(formatName(f)) + ".show"}));
  EXPECT_EQ(simulator().fullScreenShown(), 1);
}

TEST_P(MaxFullScreen, ScriptedFailuresArriveWithCodeAndMessage) {
  engine::testing::World w;
  AdFormat f = GetParam();
  // Loads are answered in the order they were scripted: the first gets no fill after a second, the
  // second a fill on the next frame.
  simulator().scriptLoad(f, LoadOutcome::noFill(ErrorCode::NoFill, "No Fill").after(1));
  simulator().scriptLoad(f, LoadOutcome::filled().after(0));
  simulator().scriptShow(f, ShowOutcome::failure(ErrorCode::AdDisplayFailed, "Renderer gone"));
  EventLog log;
  listenTo(f, log);
  load(f, "unit-2");
  w.advance(1);
  EXPECT_EQ(log.lines, std::vector<std::string>{"loadFailed unit-2 NoFill No Fill"});
  EXPECT_FALSE(ready(f, "unit-2"));
  // Refused before the scripted show outcome is reached. That outcome is still there for the later
  // show, which fails with "Renderer gone".
  show(f, "unit-2", "");  // nothing ready
  w.frame();
  EXPECT_EQ(log.lines.back(),
            "displayFailed unit-2 FullscreenAdNotReady Attempting to show ad that is not ready");
  load(f, "unit-2");
  w.frame();
  ASSERT_TRUE(ready(f, "unit-2"));
  show(f, "unit-2", "");
  EXPECT_EQ(log.lines.back(), "loaded unit-2");
  w.frame();
  EXPECT_EQ(log.lines.back(), "displayFailed unit-2 AdDisplayFailed Renderer gone");
  // Time enough for a close, which must not come: an ad that failed to display sends no hidden
  // event. It is used up all the same and no longer ready.
  w.advance(10);
  EXPECT_EQ(log.lines.back(), "displayFailed unit-2 AdDisplayFailed Renderer gone");
  EXPECT_FALSE(ready(f, "unit-2"));
  EXPECT_EQ(simulator().fullScreenShown(), 0);  // neither failed show put an ad up
}

// The last argument names each instance after its format. GoogleTest accepts only letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Max, MaxFullScreen,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::AppOpen),
                         [](const auto& info) { return std::string(formatName(info.param)); });

TEST(MaxRewarded, RewardComesBeforeTheHideAndOnlyWhenEarned) {
  engine::testing::World w;
  // Loads and shows wait in separate queues, so the two rounds can be scripted together. The first
  // show earns a reward and closes after 20 seconds, the second closes after 3 without one.
  simulator().scriptLoad(AdFormat::Rewarded, LoadOutcome::filled().after(0));
  simulator().scriptShow(AdFormat::Rewarded, ShowOutcome::success().closedAfter(20));
  simulator().scriptLoad(AdFormat::Rewarded, LoadOutcome::filled().after(0));
  simulator().scriptShow(AdFormat::Rewarded, ShowOutcome::success().withoutReward().closedAfter(3));
  simulator().setReward("coins", 5);
  EventLog log;
  log.listen(MaxSdkCallbacks::get().rewarded);
  MaxSdk::loadRewardedAd("rw");
  w.frame();
  MaxSdk::showRewardedAd("rw");
  // Just short of the close at 20 seconds neither the reward nor the hide has come. The next 0.2
  // seconds bring both, in that order.
  w.advance(19.9);
  EXPECT_EQ(log.lines.back(), "revenue rw");
  w.advance(0.2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded rw", "displayed rw", "revenue rw",
                                                 "reward rw coins 5", "hidden rw"}));
  log.lines.clear();
  MaxSdk::loadRewardedAd("rw");
  w.frame();
  MaxSdk::showRewardedAd("rw");
  w.advance(4);
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"loaded rw", "displayed rw", "revenue rw", "hidden rw"}));
}

// Subscribes on construction, so it is created ahead of the banner whose events it should see.
// Like EventLog, it must not move afterwards.
struct BannerLog {
  std::vector<std::string> lines;
  BannerLog() {
    auto& b = MaxSdkCallbacks::get().banner;
    b.onAdLoadedEvent.subscribe([this](const std::string& u, const AdInfo& i) {
      lines.push_back("loaded " + u + " " + i.placement);
    });
    b.onAdLoadFailedEvent.subscribe([this](const std::string& u, const ErrorInfo& e) {
      lines.push_back("failed " + u + " " + errorCodeName(e.code));
    });
    b.onAdRevenuePaidEvent.subscribe(
        [this](const std::string& u, const AdInfo&) { lines.push_back("revenue " + u); });
    b.onAdClickedEvent.subscribe(
        [this](const std::string& u, const AdInfo&) { lines.push_back("clicked " + u); });
  }
  int count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

TEST(MaxBanner, LoadedRepeatsAtEveryRefreshWhileShown) {
  engine::testing::World w;
  simulator().setBannerRefreshSeconds(10);
  // The two scripted loads below come first; from the third load on this profile decides, with a
  // certain fill after exactly one second.
  simulator().profile(AdFormat::Banner).fillRate = 1;
  simulator().profile(AdFormat::Banner).latencyMin = 1;
  simulator().profile(AdFormat::Banner).latencyMax = 1;
  simulator().setNetworks({"AppLovin"});
  simulator().scriptLoad(AdFormat::Banner, LoadOutcome::filled().after(1));
  simulator().scriptLoad(AdFormat::Banner,
                         LoadOutcome::noFill(ErrorCode::NoFill, "No Fill").after(1));
  BannerLog log;
  MaxSdk::createBanner("bn", BannerPosition::BottomCenter);
  MaxSdk::setBannerExtraParameter("bn", "adaptive_banner", "false");
  MaxSdk::setBannerWidth("bn", 320);
  MaxSdk::setBannerPlacement("bn", "MY_BANNER_PLACEMENT");
  MaxSdk::setBannerBackgroundColor("bn", engine::Color::black());
  MaxSdk::showBanner("bn");
  EXPECT_TRUE(log.lines.empty());
  w.advance(1);
  EXPECT_EQ(log.lines, std::vector<std::string>{"loaded bn MY_BANNER_PLACEMENT"});
  // Revenue follows the loaded event by one frame.
  w.frame();
  EXPECT_EQ(log.lines.back(), "revenue bn");
  // The refresh interval of 10 seconds runs from the previous answer, be it a fill or not: filled
  // at 1 s, refresh at 11 s, no fill at 12 s, refresh at 22 s.
  w.advance(11);  // refresh at 11 s, scripted no fill at 12 s
  EXPECT_EQ(log.lines.back(), "failed bn NoFill");
  w.advance(11);  // refresh at 22 s, filled at 23 s
  EXPECT_EQ(log.count("loaded bn MY_BANNER_PLACEMENT"), 2);
  EXPECT_EQ(log.count("revenue bn"), 2);
  // Two more rounds fit in: refreshes at 33 s and 44 s, filled at 34 s and 45 s. That makes four
  // fills, and the failed refresh paid nothing.
  w.advance(22);
  EXPECT_EQ(log.count("loaded bn MY_BANNER_PLACEMENT"), 4);
  EXPECT_EQ(log.count("revenue bn"), 4);

  const auto* state = simulator().banner("bn");
  ASSERT_TRUE(state);
  EXPECT_EQ(state->position, BannerPosition::BottomCenter);
  EXPECT_EQ(state->extraParameters,
            (std::vector<std::pair<std::string, std::string>>{{"adaptive_banner", "false"}}));
  EXPECT_EQ(state->width, 320.0f);
  EXPECT_EQ(state->backgroundColor, engine::Color::black());
  EXPECT_EQ(simulator().recorder().names(),
            (std::vector<std::string>{"banner.create", "banner.setExtraParameter",
                                      "banner.setWidth", "banner.setPlacement",
                                      "banner.setBackgroundColor", "banner.show"}));
}

TEST(MaxBanner, AHiddenBannerWaitsAndADestroyedOneFallsSilent) {
  engine::testing::World w;
  simulator().setBannerRefreshSeconds(10);
  auto& p = simulator().profile(AdFormat::Banner);
  p.fillRate = 1, p.latencyMin = p.latencyMax = 1;
  simulator().setNetworks({"AppLovin"});
  // Equal bounds leave nothing to chance, as with the latency above.
  simulator().profile(AdFormat::Banner).revenueMin = 0.001;
  simulator().profile(AdFormat::Banner).revenueMax = 0.001;
  BannerLog log;
  MaxSdk::createBanner("bn", BannerPosition::TopCenter);  // created hidden: loads, pays nothing
  w.advance(2);
  // The line ends in a space because no placement was set.
  EXPECT_EQ(log.lines, std::vector<std::string>{"loaded bn "});
  // A hidden banner cannot be clicked, even though its ad is loaded.
  EXPECT_FALSE(simulator().clickBanner("bn"));
  w.advance(30);
  EXPECT_EQ(log.lines.size(), 1u);  // no refresh while hidden
  MaxSdk::showBanner("bn");         // the due refresh starts
  w.frame();
  // Showing starts a new load, which takes a second. Until then the ad loaded while hidden brings
  // no revenue, not even now that it is visible.
  EXPECT_EQ(log.lines.size(), 1u);
  w.advance(1.1);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"loaded bn ", "loaded bn ", "revenue bn"}));
  EXPECT_TRUE(simulator().clickBanner("bn"));
  w.frame();
  EXPECT_EQ(log.lines.back(), "clicked bn");
  MaxSdk::destroyBanner("bn");
  w.advance(30);
  // The four lines are two loads, one revenue and one click. Three refresh intervals after the
  // destroy have added nothing.
  EXPECT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(simulator().banner("bn"), nullptr);
  MaxSdk::showBanner("bn");
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "showBanner for banner bn"), 1);
}

TEST(MaxSimulator, SettingsReplaceDefaultsAndBadMembersKeepThem) {
  engine::testing::World w;
  // The three-letter country code is the one bad member. Equal latency bounds and a fill rate of 0
  // make the interstitial's answer certain: no fill after half a second.
  auto settings = engine::parseJson(
      R"({"countryCode": "FRA", "tablet": true, "networks": ["Solo"],
          "formats": {"interstitial": {"fillRate": 0, "latency": [0.5, 0.5],
                                       "noFill": {"code": -1009, "message": "Offline"}}}})",
      "settings");
  ASSERT_TRUE(settings);
  simulator().configure(*settings);
  // The refused member is named in a single warning, and the members after it are still applied,
  // as the tablet flag and the failed load show.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"countryCode\""), 1);
  EXPECT_TRUE(MaxSdkUtils::isTablet());
  EventLog log;
  log.listen(MaxSdkCallbacks::get().interstitial);
  MaxSdk::loadInterstitial("i");
  w.advance(0.5);
  // The number -1009 from the settings arrives as the error code NoNetwork, along with the message
  // given there.
  EXPECT_EQ(log.lines, std::vector<std::string>{"loadFailed i NoNetwork Offline"});
}

}  // namespace
}  // namespace sdk::max

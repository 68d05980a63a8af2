/*
 * Takes interstitial, rewarded and app-open ads through loading, showing, clicking, closing,
 * failing and destroying, and also checks the call recorder, initialization and the simulator's
 * random and configured outcomes. Small helpers hide the differences between the ad classes, so
 * the parameterized tests can state one expected log for the three formats. Outcomes are scripted
 * before the call that uses them. Loads and shows report on later frames, so the tests make a
 * call, check that nothing has been heard yet, and then step the world.
 */
#include "sdk/admob/FullScreenAd.h"

#include <gtest/gtest.h>

#include "sdk/admob/AppOpenAd.h"
#include "sdk/admob/InterstitialAd.h"
#include "sdk/admob/RewardedAd.h"
#include "support/World.h"

namespace sdk::admob {
namespace {

// What a load callback delivered. The count separates "not called yet" from "called without an ad"
// and exposes a callback that runs twice.
struct Loaded {
  int calls = 0;
  std::shared_ptr<FullScreenAd> ad;
  std::optional<LoadAdError> error;
};

// Loads one ad of any full-screen format into `out`.
void load(AdFormat format, const std::string& unit, const AdRequest& request, Loaded& out) {
  // Generic, because each ad class hands over its own pointer type, which is then stored as a
  // pointer to the base. It holds out by reference, so out must still exist when the result
  // arrives.
  auto keep = [&out](auto ad, std::optional<LoadAdError> error) {
    ++out.calls;
    out.ad = ad;
    out.error = std::move(error);
  };
  switch (format) {
    case AdFormat::Interstitial:
      InterstitialAd::load(unit, request, keep);
      break;
    case AdFormat::Rewarded:
      RewardedAd::load(unit, request, keep);
      break;
    // Any format other than the two above is loaded as an app-open ad, so callers pass only the
    // three full-screen formats.
    default:
      AppOpenAd::load(unit, request, keep);
      break;
  }
}

// Subscribes to every event of `ad`, writing one word per event into `log`.
void listen(FullScreenAd& ad, std::vector<std::string>& log) {
  // The handlers refer to the caller's vector, which must outlive every frame in which the ad can
  // still report.
  ad.onAdFullScreenContentOpened.subscribe([&log] { log.push_back("opened"); });
  ad.onAdPaid.subscribe(
      [&log](const AdValue& v) { log.push_back("paid " + std::to_string(v.value)); });
  ad.onAdClicked.subscribe([&log] { log.push_back("clicked"); });
  ad.onAdFullScreenContentClosed.subscribe([&log] { log.push_back("closed"); });
  ad.onAdFullScreenContentFailed.subscribe([&log](const AdError& e) {
    log.push_back("failed " + std::to_string(e.code) + " " + e.message);
  });
}

// Picks the show call from the ad's real type, since the rewarded one also takes a reward
// callback. The reward goes into the same log as the events, so its place among them is checked
// too. The amount is cut to a whole number: 1.0 is logged as "reward Reward 1".
void show(FullScreenAd& ad, std::vector<std::string>& log) {
  if (auto* rewarded = dynamic_cast<RewardedAd*>(&ad))
    rewarded->show([&log](const Reward& r) {
      log.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
  else if (auto* interstitial = dynamic_cast<InterstitialAd*>(&ad))
    interstitial->show();
  else
    static_cast<AppOpenAd&>(ad).show();
}

// An ad of `format` that pays `micros`, loaded at once.
std::shared_ptr<FullScreenAd> loadNow(engine::testing::World& w, AdFormat format,
                                      const AdRequest& request = AdRequest(),
                                      std::int64_t micros = 1000) {
  // Queued outcomes are used in order, so one left over for this format would be taken before this
  // one.
  simulator().scriptLoad(format, LoadOutcome::filled().after(0).paying(micros));
  Loaded out;
  load(format, "unit", request, out);
  // Even with no latency the result needs a frame. It has to arrive in this one, because the
  // callback writes to the local out.
  w.frame();
  return out.ad;
}

// Carries only the format; each TEST_P below runs once for each format listed in the
// instantiation.
class FullScreenFormats : public ::testing::TestWithParam<AdFormat> {};

TEST_P(FullScreenFormats, ScriptedFillArrivesAfterItsLatencyNeverInsideTheCall) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptLoad(format, LoadOutcome::filled().after(0.5).from("Sample Network"));
  Loaded out;
  load(format, "unit-1", AdRequest(), out);
  EXPECT_EQ(out.calls, 0);
  // One frame is far shorter than the 0.5 s latency, so the load must still be pending.
  w.frame();
  EXPECT_EQ(out.calls, 0);
  w.advance(0.5);
  ASSERT_EQ(out.calls, 1);
  ASSERT_TRUE(out.ad);
  EXPECT_FALSE(out.error);
  EXPECT_EQ(out.ad->format(), format);
  EXPECT_EQ(out.ad->adUnitId(), "unit-1");
  EXPECT_TRUE(out.ad->canShowAd());
  ASSERT_TRUE(out.ad->getResponseInfo());
  ASSERT_TRUE(out.ad->getResponseInfo()->loadedAdapterResponseInfo);
  EXPECT_EQ(out.ad->getResponseInfo()->loadedAdapterResponseInfo->adSourceName, "Sample Network");
  // Leaves ample time for a repeated callback, which the count would reveal.
  w.advance(5);
  EXPECT_EQ(out.calls, 1);
}

TEST_P(FullScreenFormats, ScriptedNoFillArrivesWithItsCodeAndMessage) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptLoad(format, LoadOutcome::noFill(2, "Network error.").after(1));
  Loaded out;
  load(format, "unit-2", AdRequest(), out);
  // The two steps end at 0.9 s and 1.1 s, on either side of the scripted 1 s.
  w.advance(0.9);
  EXPECT_EQ(out.calls, 0);
  w.advance(0.2);
  ASSERT_EQ(out.calls, 1);
  EXPECT_FALSE(out.ad);
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->code, 2);
  EXPECT_EQ(out.error->message, "Network error.");
  EXPECT_EQ(out.error->domain, kErrorDomain);
  // No adapter served an ad, so the error's response information names none as loaded.
  EXPECT_FALSE(out.error->responseInfo.loadedAdapterResponseInfo);
  EXPECT_NE(out.error->toString().find("\"Message\":\"Network error.\""), std::string::npos);
}

// A served ad may come without response information; it still shows and pays.
TEST_P(FullScreenFormats, AnAdWithoutResponseInfoAnswersNoneAndStillPays) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptLoad(format, LoadOutcome::filled().after(0).paying(2500).withoutResponseInfo());
  Loaded out;
  load(format, "unit", AdRequest(), out);
  w.frame();
  ASSERT_TRUE(out.ad);
  EXPECT_EQ(out.ad->getResponseInfo(), nullptr);
  std::vector<std::string> log;
  listen(*out.ad, log);
  show(*out.ad, log);
  w.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid 2500"}));
}

TEST_P(FullScreenFormats, ShowOpensPaysAndClosesOnLaterFrames) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptShow(format, ShowOutcome::success().withClick().closedAfter(4));
  // Set for all three formats, though only the rewarded ad is expected to report it.
  simulator().setReward("Reward", 1);
  auto ad = loadNow(w, format, AdRequest(), 2500);
  ASSERT_TRUE(ad);
  std::vector<std::string> log;
  listen(*ad, log);
  show(*ad, log);
  EXPECT_TRUE(log.empty());
  // The ad counts as used as soon as show is called, a frame before "opened" is heard.
  EXPECT_FALSE(ad->canShowAd());
  w.frame();
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid 2500"}));
  // The click and the close, and for a rewarded ad the reward, all fall within these 4 s. The
  // reward must come before the close.
  w.advance(4);
  std::vector<std::string> expected{"opened", "paid 2500", "clicked"};
  if (format == AdFormat::Rewarded) expected.push_back("reward Reward 1");
  expected.push_back("closed");
  EXPECT_EQ(log, expected);
  EXPECT_EQ(simulator().fullScreenShown(), 1);
}

TEST_P(FullScreenFormats, ScriptedShowFailureAndASecondShowFail) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptShow(format, ShowOutcome::failure(3, "App not in foreground."));
  auto ad = loadNow(w, format);
  ASSERT_TRUE(ad);
  std::vector<std::string> log;
  listen(*ad, log);
  show(*ad, log);
  EXPECT_TRUE(log.empty());
  w.frame();
  EXPECT_EQ(log, std::vector<std::string>{"failed 3 App not in foreground."});
  show(*ad, log);  // an ad is shown at most once
  w.advance(10);
  // A failed show uses up the ad as well: the second attempt gets its own error, code 1, and not
  // the scripted one again.
  EXPECT_EQ(log, (std::vector<std::string>{"failed 3 App not in foreground.",
                                           "failed 1 The ad has already been shown."}));
  EXPECT_EQ(simulator().fullScreenShown(), 0);  // neither show put an ad up
}

TEST_P(FullScreenFormats, ADestroyedAdHearsNothingMore) {
  engine::testing::World w;
  AdFormat format = GetParam();
  simulator().scriptShow(format, ShowOutcome::success().closedAfter(2));
  auto ad = loadNow(w, format);
  std::vector<std::string> log;
  listen(*ad, log);
  show(*ad, log);
  w.frame();
  // Destroyed after opening but before the close due at 2 s; the 3 s step passes that time without
  // a "closed" entry.
  ad->destroy();
  w.advance(3);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid 1000"}));
  EXPECT_FALSE(ad->canShowAd());
  EXPECT_EQ(ad->getResponseInfo(), nullptr);
}

// Names each case after its format, so a failure shows the format and not just an index.
INSTANTIATE_TEST_SUITE_P(AdMob, FullScreenFormats,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded,
                                           AdFormat::AppOpen),
                         [](const auto& info) { return std::string(formatName(info.param)); });

TEST(RewardedAd, NoRewardEarnedMeansOnlyTheClose) {
  engine::testing::World w;
  // Same path as a normal rewarded show, with the reward withheld; the log must go straight from
  // the payment to the close.
  simulator().scriptShow(AdFormat::Rewarded, ShowOutcome::success().withoutReward().closedAfter(1));
  auto ad = loadNow(w, AdFormat::Rewarded);
  std::vector<std::string> log;
  listen(*ad, log);
  show(*ad, log);
  w.advance(2);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "paid 1000", "closed"}));
}

TEST(AdMobRecorder, HoldsTheCallsInOrderWithOrderedExtras) {
  engine::testing::World w;
  RequestConfiguration config;
  config.maxAdContentRating = MaxAdContentRating::G;
  config.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
  config.tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::True;
  config.testDeviceIds = {"ABC123"};
  MobileAds::setRequestConfiguration(config);
  MobileAds::setRaiseAdEventsOnMainThread(true);
  MobileAds::initialize(nullptr);
  AdRequest request;
  // The keys are deliberately not in alphabetical order: a container that sorted them would put
  // is_designed_for_families first and fail the comparison of the extras below.
  request.addExtra("npa", "1").addExtra("is_designed_for_families", "true").addExtra("rdp", "0");
  auto ad = loadNow(w, AdFormat::Interstitial, request);
  // The static cast holds because loadNow was asked for an interstitial.
  static_cast<InterstitialAd&>(*ad).show();
  ad->destroy();

  const Recorder& rec = simulator().recorder();
  EXPECT_EQ(rec.names(),
            (std::vector<std::string>{"setRequestConfiguration", "setRaiseAdEventsOnMainThread",
                                      "initialize", "interstitial.load", "interstitial.show",
                                      "interstitial.destroy"}));
  // Enum settings are recorded by name, not by number.
  EXPECT_EQ(engine::dump(rec.calls()[0].args),
            R"({"maxAdContentRating":"G","tagForChildDirectedTreatment":"True",)"
            R"("tagForUnderAgeOfConsent":"True","testDeviceIds":["ABC123"]})");
  // Index 3 is the load, after the three MobileAds calls.
  EXPECT_EQ(
      engine::dump(rec.calls()[3].args),
      R"({"adUnitId":"unit","extras":{"npa":"1","is_designed_for_families":"true","rdp":"0"}})");
  EXPECT_EQ(w.console().count("[sdk] admob.interstitial.load"), 1);
}

TEST(MobileAds, InitializationReportsTheAdaptersAfterItsLatency) {
  engine::testing::World w;
  simulator().setInitLatency(1.5);
  simulator().setAdapterStatuses({{"MobileAds", AdapterState::Ready, ""},
                                  {"SampleAdapter", AdapterState::NotReady, "Timeout"}});
  std::vector<InitializationStatus> heard;
  MobileAds::initialize([&](const InitializationStatus& s) { heard.push_back(s); });
  // The steps end at 1.4 s and 1.6 s, around the 1.5 s initialization latency.
  w.advance(1.4);
  EXPECT_TRUE(heard.empty());
  w.advance(0.2);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_EQ(heard[0].adapterStatuses.size(), 2u);
  EXPECT_EQ(heard[0].adapterStatuses[1].className, "SampleAdapter");
  EXPECT_EQ(heard[0].adapterStatuses[1].initializationState, AdapterState::NotReady);
  EXPECT_EQ(heard[0].adapterStatuses[1].description, "Timeout");
  // Once started, a later caller hears on the next frame.
  MobileAds::initialize([&](const InitializationStatus& s) { heard.push_back(s); });
  EXPECT_EQ(heard.size(), 1u);
  w.frame();
  EXPECT_EQ(heard.size(), 2u);
}

// Unscripted outcomes come from the profile through the engine's random source: the same
// seed gives the same run, and fill follows the rate.
TEST(AdSimulator, UnscriptedOutcomesFollowTheSeed) {
  // Makes 200 unscripted draws in a world seeded with the given number and returns each as a line
  // of text, so that whole runs can be compared with ==.
  auto run = [](std::uint64_t seed) {
    engine::testing::World w(seed);
    FormatProfile& p = simulator().profile(AdFormat::Interstitial);
    p.fillRate = 0.85;
    p.latencyMin = 1, p.latencyMax = 2;
    p.microsMin = 3000, p.microsMax = 15000;
    std::vector<std::string> out;
    for (int i = 0; i < 200; ++i) {
      AdSimulator::Load l = simulator().nextLoad(AdFormat::Interstitial);
      // The fill flag prints as 1 or 0, then the latency, then the value. A value is read only for
      // a fill; otherwise 0 is written.
      out.push_back(std::to_string(l.outcome.fill) + " " + std::to_string(l.latency) + " " +
                    std::to_string(l.outcome.fill ? l.outcome.value->value : 0));
    }
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  int fills = 0;
  for (const auto& line : a) {
    fills += line[0] == '1';
    // Position 2 skips the flag and the space: from "1 1.500000 9000" stod reads 1.5 and stops at
    // the next space.
    double latency = std::stod(line.substr(2));
    EXPECT_GE(latency, 1.0);
    EXPECT_LE(latency, 2.0);
  }
  // A rate of 0.85 over 200 loads gives about 170 fills, and the bounds allow 20 either way. The
  // seed is fixed, so the count does not change between runs.
  EXPECT_GT(fills, 150);
  EXPECT_LT(fills, 190);
}

TEST(AdSimulator, SettingsReplaceDefaultsAndBadMembersKeepThem) {
  engine::testing::World w;
  // Two members are unusable: density is text, and a rewardRate of 2 is not a rate between 0 and
  // 1. The others are valid and must still be applied.
  auto settings = engine::parseJson(R"({
    "currency": "EUR", "density": "x",
    "formats": {"rewarded": {"fillRate": 1, "latency": 0.25, "revenueMicros": [5000, 5000],
                             "rewardRate": 2, "showFailRate": 0}}})",
                                    "settings");
  ASSERT_TRUE(settings);
  // Set before configure, so the checks can tell that a bad member leaves the current value alone.
  simulator().setDensity(2.5f);
  simulator().profile(AdFormat::Rewarded).rewardRate = 0.5;
  simulator().setAdSources({"Solo"});
  simulator().configure(*settings);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"density\""), 1);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"formats.rewarded.rewardRate\""), 1);
  EXPECT_EQ(simulator().density(), 2.5f);
  EXPECT_EQ(simulator().profile(AdFormat::Rewarded).rewardRate, 0.5);
  // A certain fill, a single latency, equal revenue bounds and one ad source leave the load
  // nothing to pick at random, so the draw count must not move.
  auto draws = w.random().draws();
  AdSimulator::Load l = simulator().nextLoad(AdFormat::Rewarded);
  EXPECT_EQ(w.random().draws(), draws);  // nothing left to chance
  EXPECT_TRUE(l.outcome.fill);
  EXPECT_EQ(l.latency, 0.25);
  EXPECT_EQ(l.outcome.value->value, 5000);
  EXPECT_EQ(l.outcome.value->currencyCode, "EUR");
}

}  // namespace
}  // namespace sdk::admob

// What both network adapters do alike: retries, the offline hold, start-up without a
// platform entry, shows that cannot happen, and networks that never serve.
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "AdapterRig.h"
#include "engine/core/Engine.h"
#include "game/kit/ads/AdapterSteps.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"

namespace game::testing {
namespace {

// Gives the typed tests one set of names for this network: the adapter type, the length of a retry
// step, ways to script its simulator, and its retry counters, whose field names differ between the
// adapters.
struct AdmobNet {
  using Adapter = CustomAdmob;
  static constexpr float kRetryFactor = 1;  // delays 2^n s
  static void fill(AdapterRig<Adapter>& r, double rate) {
    for (auto f : {sdk::admob::AdFormat::Interstitial, sdk::admob::AdFormat::Rewarded,
                   sdk::admob::AdFormat::AppOpen, sdk::admob::AdFormat::Banner,
                   sdk::admob::AdFormat::Native})
      r.admob().profile(f).fillRate = rate;
  }
  static void failShows(AdapterRig<Adapter>& r) {
    for (auto f : {sdk::admob::AdFormat::Interstitial, sdk::admob::AdFormat::Rewarded,
                   sdk::admob::AdFormat::AppOpen})
      r.admob().profile(f).showFailRate = 1;
  }
  static void neverAnswer(AdapterRig<Adapter>& r) {
    // A latency of 1e9 s is far beyond what a test advances, so loads stay pending without
    // failing. The same delay on the SDK start means that even the start isn't reported.
    r.admob().everyProfile([](auto& p) { p.latencyMin = p.latencyMax = 1e9; });
    r.admob().setInitLatency(1e9);
  }
  static int interRetries(const Adapter& a) { return a.currentRetryInterstitial; }
  static int rewardRetries(const Adapter& a) { return a.currentRetryRewardedVideo; }
};

// Offers the same names as AdmobNet, so that a test body compiles for both. With a factor of 20
// the first retry waits 40 s instead of 2 s, which is why tests multiply their waiting times by
// it.
struct MaxNet {
  using Adapter = CustomAppLovin;
  static constexpr float kRetryFactor = 20;  // delays 20 x 2^n s
  static void fill(AdapterRig<Adapter>& r, double rate) {
    for (auto f : {sdk::max::AdFormat::Interstitial, sdk::max::AdFormat::Rewarded,
                   sdk::max::AdFormat::AppOpen, sdk::max::AdFormat::Banner})
      r.max().profile(f).fillRate = rate;
  }
  static void failShows(AdapterRig<Adapter>& r) {
    for (auto f : {sdk::max::AdFormat::Interstitial, sdk::max::AdFormat::Rewarded,
                   sdk::max::AdFormat::AppOpen})
      r.max().profile(f).showFailRate = 1;
  }
  static void neverAnswer(AdapterRig<Adapter>& r) {
    r.max().everyProfile([](auto& p) { p.latencyMin = p.latencyMax = 1e9; });
    r.max().setInitLatency(1e9);
  }
  static int interRetries(const Adapter& a) { return a.retryNumberInterstitial; }
  static int rewardRetries(const Adapter& a) { return a.retryNumberRewarded; }
};

// The rig is a base class that depends on Net, so its members must be reached through this->.
// GoogleTest builds a new fixture, and with it a new rig, for each test and network.
template <class Net>
struct Adapters : ::testing::Test, AdapterRig<typename Net::Adapter> {};
using Nets = ::testing::Types<AdmobNet, MaxNet>;
TYPED_TEST_SUITE(Adapters, Nets);

TYPED_TEST(Adapters, FailedLoadsBackOffUntilTheLimitThenFocusLoadsOnce) {
  TypeParam::fill(*this, 0);
  this->start();
  // Frames of 1/3 s: the longest step the frame delta takes.
  const double dt = 1.0 / 3.0;
  // The ten delays add up to 2 + 4 + 8 + 16 + 32 + 5 x 64 = 382 steps, and eleven loads take 5.5
  // s. That ends before 400 steps for either factor, so the 11th failure falls inside this
  // advance.
  this->w.advance(TypeParam::kRetryFactor * 400.0, dt);
  auto loads = this->host->timesOf("HandleInterstitialCallLoad", "call_load");
  ASSERT_EQ(loads.size(), 11u);  // the first load and ten retries
  // The delay doubles up to 2^6 = 64 steps and then stays there.
  const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64, 64, 64};
  for (std::size_t i = 0; i < 10; ++i) {
    // Measured from call to call, so a gap holds the 0.5 s the load took to fail plus the delay:
    // 2.5 s for the first retry with factor 1, 40.5 s with factor 20. The tolerance of 1 s takes
    // in the coarse frames.
    float gap = loads[i + 1] - loads[i];
    EXPECT_NEAR(gap, TypeParam::kRetryFactor * expected[i] + 0.5f, 1.0f) << "retry " << i + 1;
  }
  EXPECT_EQ(this->actions("HandleInterstitialLoadFailed").size(), 11u);
  // The 11th failure scheduled nothing; regaining focus loads once, losing it nothing.
  this->w.advance(TypeParam::kRetryFactor * 200.0, dt);
  EXPECT_EQ(this->host->timesOf("HandleInterstitialCallLoad", "call_load").size(), 11u);
  this->w.engine().focus(false);
  this->w.engine().focus(true);
  // 200 steps are longer than the longest delay of 64, so a retry scheduled by the failed focus
  // load would show up as a 13th call.
  this->w.advance(TypeParam::kRetryFactor * 200.0, dt);
  EXPECT_EQ(this->host->timesOf("HandleInterstitialCallLoad", "call_load").size(), 12u);
}

// A load that succeeds starts the back-off afresh: the next failure waits the first step.
TYPED_TEST(Adapters, ALoadedAdResetsTheRetryCount) {
  TypeParam::fill(*this, 0);
  this->start();
  this->w.advance(TypeParam::kRetryFactor * 6.0 + 2.0);  // the first load and two retries failed
  // The counter counts failures, not retries. With factor 1 they come at about 0.6, 3.1 and 7.6 s;
  // the next retry is due near 15.6 s, well after the 9 s reached here.
  ASSERT_EQ(TypeParam::interRetries(*this->ads), 3);
  TypeParam::fill(*this, 1);
  this->w.advance(TypeParam::kRetryFactor * 8.0 + 2.0);
  ASSERT_TRUE(this->ads->IsInterstitialAvailable());
  EXPECT_EQ(TypeParam::interRetries(*this->ads), 0);
  // Set before the show, so the ad in hand can still be shown while the reload after its close
  // fails.
  TypeParam::fill(*this, 0);
  this->ads->ShowInterstitial([] {});
  const auto failed = this->actions("HandleInterstitialLoadFailed").size();
  // Stops in the frame that brings the new failure, before its retry can run, so the counter is
  // read at exactly one failure. The limit of 1200 frames keeps a reload that never fails from
  // hanging the test.
  for (int i = 0; i < 1200 && this->actions("HandleInterstitialLoadFailed").size() == failed; ++i)
    this->w.frame();  // shown, closed, and its reload failed
  EXPECT_EQ(TypeParam::interRetries(*this->ads), 1);
  auto loads = this->host->timesOf("HandleInterstitialCallLoad", "call_load");
  this->w.advance(TypeParam::kRetryFactor * 2.0 + 2.0);
  auto later = this->host->timesOf("HandleInterstitialCallLoad", "call_load");
  ASSERT_EQ(later.size(), loads.size() + 1);
  // One failure after the reset gives 2 steps plus the 0.5 s load. Had the count gone on from 3,
  // the wait would have been 2^4 = 16 steps, and no new load would have come in this advance.
  EXPECT_NEAR(later.back() - loads.back(), TypeParam::kRetryFactor * 2 + 0.5f, 1.0f);
}

TYPED_TEST(Adapters, OfflineZeroesRetriesAndTheFirstOnlineFrameLoadsLockedFormatsOnly) {
  TypeParam::fill(*this, 0);
  this->start();
  this->w.advance(3.0);
  EXPECT_GT(TypeParam::interRetries(*this->ads), 0);
  this->online(false);
  // One frame is enough for the adapter to notice the lost network and clear its counters.
  this->w.frame();
  EXPECT_EQ(TypeParam::interRetries(*this->ads), 0);
  EXPECT_EQ(TypeParam::rewardRetries(*this->ads), 0);
  // The retries due while offline are refused without a relay and lock their formats.
  std::size_t before = this->host->log.size();
  // Longer than the longest delay of 64 steps, so retries that were pending when the network went
  // away come due while it is still down.
  this->w.advance(200.0 * TypeParam::kRetryFactor, 1.0 / 3.0);
  for (std::size_t i = before; i < this->host->log.size(); ++i)
    EXPECT_EQ(this->host->log[i].find("call_load"), std::string::npos) << this->host->log[i];
  // Back online: one load of each locked format in the first frame, none of the others.
  TypeParam::fill(*this, 1);
  this->online(true);
  // Taken after the switch to online but before the frame, so the search below covers what that
  // single frame logged.
  before = this->host->log.size();
  this->w.frame();
  std::vector<std::string> loads;
  for (std::size_t i = before; i < this->host->log.size(); ++i)
    if (this->host->log[i].find("call_load") != std::string::npos)
      loads.push_back(this->host->log[i]);
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "HandleInterstitialCallLoad call_load"), 1);
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "HandleRewardedCallLoad call_load"), 1);
  EXPECT_EQ(std::count(loads.begin(), loads.end(), "HandleAppOpenCallLoad call_load"), 1);
  // A format that is ready is not reloaded when the network comes back.
  this->w.advance(1.0);
  ASSERT_TRUE(this->ads->IsInterstitialAvailable());
  this->online(false);
  // The format is now both locked and ready. Readiness has to win, or coming back online would
  // load a second ad over the one in hand.
  this->ads->LoadInterstitial();  // refused: locked
  this->online(true);
  before = this->host->log.size();
  this->w.frame();
  for (std::size_t i = before; i < this->host->log.size(); ++i)
    EXPECT_NE(this->host->log[i], "HandleInterstitialCallLoad call_load");
}

TYPED_TEST(Adapters, WithoutAnAndroidEntryNothingStartsAndShowsAnswerAtOnce) {
  PlatformSettings ios;
  ios.platform = SupportedPlatforms::iOS;
  // A filled unit id under iOS must not be picked up: the platform of the entry decides.
  ios.idInterstitial.id = "inter-unit";
  this->ads->InitializeAds(UserConsent::Accept, UserConsent::Accept, {ios});
  this->w.advance(2.0);
  EXPECT_FALSE(this->ads->initialized);
  EXPECT_EQ(this->w.console().count(engine::LogLevel::Error, "no Android platform settings"), 1);
  EXPECT_TRUE(this->host->log.empty());
  EXPECT_FALSE(this->ads->IsInterstitialAvailable());
  EXPECT_FALSE(this->ads->IsRewardVideoAvailable());
  EXPECT_FALSE(this->ads->IsAppOpenAvailable());
  int closed = 0, opened = 0, text = 0, rewarded = 0, banner = 0;
  this->ads->ShowInterstitial([&] { ++closed; });
  this->ads->ShowAppOpenAd([&] { ++opened; });
  this->ads->ShowInterstitialWithText([&](std::string) { ++text; });
  // Adding 10 for true and 1 for false lets one number check both value and count. The expected 1
  // means a single false; two false answers would give 2, and any true at least 10.
  this->ads->ShowRewardVideo([&](bool earned) { rewarded += earned ? 10 : 1; });
  this->ads->ShowBanner([&](bool shown) { banner += shown ? 10 : 1; });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(text, 1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(banner, 1);
}

TYPED_TEST(Adapters, ABannerShowWithoutAUnitAnswersFalseAtOnce) {
  Units u;
  u.banner = "";
  this->start(u);
  int answers = 0;
  bool shown = true;
  this->ads->ShowBanner([&](bool s) {
    ++answers;
    shown = s;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(shown);
  // Asking for a banner counts as use even when none could be shown.
  EXPECT_TRUE(this->ads->BannerAlreadyUsed());
  this->w.advance(2.0);
  // Checked again after 2 s, because a late second answer would not show in the check made right
  // after the call.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(this->actions("HandleBannerCallLoad").empty());
}

TYPED_TEST(Adapters, TheFirstShowCallCarriesDistanceZeroLaterOnesTheMilliseconds) {
  this->start();
  ASSERT_TRUE(this->ads->IsInterstitialAvailable());
  // A null callback is a valid argument here: the ad must show, close and reload without one.
  this->ads->ShowInterstitial(nullptr);
  ASSERT_NE(this->host->last("call_show"), nullptr);
  EXPECT_EQ(this->host->last("call_show")->AdDistance, 0);
  this->w.advance(10.0);  // 5 s on screen, then the reload
  const AdEventData* closed = this->host->last("closed");
  ASSERT_NE(closed, nullptr);
  EXPECT_NEAR(static_cast<double>(closed->AdDuration), 5000, 100);
  // The ad closed 5 s after its show and the two advances make 12 s, which leaves 7 s up to the
  // next show. A distance counted from the first show would be near 12000.
  this->w.advance(2.0);
  ASSERT_TRUE(this->ads->IsInterstitialAvailable());
  this->ads->ShowInterstitial(nullptr);
  // Measured from the close, about 7 s before.
  EXPECT_NEAR(static_cast<double>(this->host->last("call_show")->AdDistance), 7000, 300);
}

TYPED_TEST(Adapters, RemoteUnitIdsReplaceTheAssetsOnlyWhereTheyAreGiven) {
  auto& hub = OrvFirebase::Instance();
  auto& rc = hub.gameObject().addComponent<OrvRemoteConfig>();
  hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  AdKey key;
  key.interstitial_id = "remote-inter";  // the others are empty: the asset's stay
  // Both keys are filled because the test runs for both networks. They must be in place before
  // start, which initializes the adapter and makes the first loads.
  rc.AdmobKey = key;
  rc.ApplovinKey = key;
  this->start();
  EXPECT_EQ(this->ads->interstitialId, "remote-inter");
  EXPECT_EQ(this->ads->bannerId, "banner-unit");
  EXPECT_EQ(this->ads->rewardedVideoId, "reward-unit");
  // The fields alone don't prove that the remote id is used, so the test also looks for a request
  // relayed with that unit name.
  bool requested = false;
  for (const AdEventData& d : this->host->records)
    requested = requested || (d.AdAction == "request" && d.AdUnitName == "remote-inter");
  EXPECT_TRUE(requested);
}

TYPED_TEST(Adapters, AnAppOpenCallerWaitingForAnAdIsAnsweredWhenAnotherTakesItsPlace) {
  TypeParam::fill(*this, 0);
  this->start();
  int first = 0, second = 0;
  this->ads->ShowAppOpenAd([&] { ++first; });
  EXPECT_EQ(first, 0);  // kept for the next close or show failure
  // Just one caller can wait. The newcomer takes the place and the earlier one is answered at
  // once, so that it isn't lost.
  this->ads->ShowAppOpenAd([&] { ++second; });
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TYPED_TEST(Adapters, AFailingCallerCallbackIsLoggedAndTheCloseStillRelaysAndReloads) {
  this->start();
  this->ads->ShowInterstitial([] { throw std::runtime_error("caller broke"); });
  this->ads->ShowRewardVideo([](bool) { throw std::runtime_error("rewarded caller broke"); });
  this->w.advance(6.0);
  // "caller broke" is also part of "rewarded caller broke", so the expected 2 covers one error
  // from each callback.
  EXPECT_EQ(this->w.console().count(engine::LogLevel::Error, "caller broke"), 2);
  EXPECT_EQ(this->host->count("HandleInterstitialClosed closed"), 1);
  // The load at start and the reload after the close. The second would be missing if the exception
  // had cut the close handling short.
  EXPECT_EQ(this->host->count("HandleInterstitialCallLoad call_load"), 2);
  EXPECT_EQ(this->host->count("HandleRewardedClosed closed"), 1);
  EXPECT_EQ(this->host->count("HandleRewardedRecieve receive"), 1);
  EXPECT_EQ(this->host->count("HandleRewardedCallLoad call_load"), 2);
}

TEST(AdapterSteps, MillisecondsBetweenStampsSaturate) {
  engine::testing::World w;
  EXPECT_EQ(adapter::millisSince(-1, 5), 0);  // never stamped
  EXPECT_EQ(adapter::millisSince(1, 2.5f), 1500);
  // 3e6 s are 3e9 ms, more than the 2147483647 a 32-bit signed integer can hold, so the result
  // stops at that limit instead of wrapping to a negative number.
  EXPECT_EQ(adapter::millisSince(0, 3e6f), std::numeric_limits<std::int32_t>::max());
}

// Networks that fill nothing, never answer, fail every show or stay offline: twenty
// interstitial requests over a minute each end in exactly one continuation.
TYPED_TEST(Adapters, EveryContinuationRunsOnceWhateverTheNetworkDoes) {
  enum Case { NoFill, NeverAnswers, ShowsFail, Offline };
  for (Case c : {NoFill, NeverAnswers, ShowsFail, Offline}) {
    // Prints the case as its number when a check fails: 0 is NoFill, 3 is Offline.
    SCOPED_TRACE(c);
    // A rig of its own for each case, so locks, retry counts and pending loads don't carry over.
    // The body must use r, because this-> would reach the fixture's own rig.
    AdapterRig<typename TypeParam::Adapter> r;
    if (c == NoFill) TypeParam::fill(r, 0);
    if (c == NeverAnswers) TypeParam::neverAnswer(r);
    if (c == ShowsFail) TypeParam::failShows(r);
    if (c == Offline) r.online(false);
    r.start();
    std::vector<int> calls(20, 0);
    for (int i = 0; i < 20; ++i) {
      // i is captured by value, so a continuation that runs late still counts in the slot of its
      // own request.
      r.ads->ShowInterstitial([&calls, i] { ++calls[i]; });
      r.w.advance(3.0);
    }
    // Time for the last requests to end; one made in the final round has had just 3 s so far.
    r.w.advance(10.0);
    // 0 would be a caller left waiting, 2 a caller answered twice.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(calls[i], 1) << "request " << i;
    // Whatever became of the shows, game time must run at normal speed afterwards.
    EXPECT_EQ(r.w.engine().time().timeScale, 1.0);
  }
}

}  // namespace
}  // namespace game::testing

/*
 * Tests the AdMob adapter against simulated ad and consent SDKs. The adapter reports each step to
 * a scripted host, whose log mixes relays, bookings and the tests' own "caller" entries, so one
 * list shows their order. Outcomes are scripted before the load or show that uses them, and time
 * moves only when a test advances the world. The cases cover the show and reload order of each
 * format, request extras, expiry, banner states, native content and the consent form.
 */
#include "game/kit/ads/CustomAdmob.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AdapterRig.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture2D.h"
#include "sdk/admob/AdLoader.h"

namespace game::testing {
namespace {

using sdk::admob::AdFormat;
using sdk::admob::LoadOutcome;
using sdk::admob::ShowOutcome;

// Combines the test base with the adapter rig. A test calls start itself, because some need to
// script loads or change host settings before the first requests go out.
struct Admob : ::testing::Test, AdapterRig<CustomAdmob> {
  // The extras of the recorded loads of one operation ("interstitial.load", "banner.load").
  std::vector<std::string> extras(const std::string& operation, std::size_t index) {
    auto calls = admob().recorder().calls(operation);
    std::vector<std::string> out;
    // A marker instead of an empty list: a load that never happened must not look like a load
    // without extras.
    if (index >= calls.size()) return {"<no call>"};
    for (const auto& [k, v] : calls[index].args["extras"].items())
      out.push_back(k + "=" + v.get<std::string>());
    return out;
  }
  // The host's log from a remembered position on, which leaves out the entries made by start.
  std::vector<std::string> since(std::size_t from) const {
    return {host->log.begin() + static_cast<long>(from), host->log.end()};
  }
};

// Opened and closed steps wait for the update, so the paid step, handled at once in the
// same frame, comes first; the close runs the caller's callback, then the relay, then the
// reload.
TEST_F(Admob, InterstitialStepsInOrderWithDeferredOpenAndClose) {
  start();
  ASSERT_TRUE(ads->IsInterstitialAvailable());
  std::size_t from = host->log.size();
  int closed = 0;
  ads->ShowInterstitial([&] {
    ++closed;
    host->log.push_back("caller");
  });
  // Long enough for the ad to be shown, paid and closed, and for the reload that follows to begin.
  w.advance(6.0);
  auto log = since(from);
  std::vector<std::string> expected = {"HandleInterstitialCallShow call_show",
                                       "book Admob Interstitial",
                                       "HandleInterstitialPaid paid",
                                       "HandleInterstitialOpen open",
                                       "caller",
                                       "HandleInterstitialClosed closed",
                                       "HandleInterstitialCallLoad call_load",
                                       "HandleInterstitialRequest request"};
  // Cuts off what comes after the expected steps, such as the result of the reload. Taking the
  // smaller size keeps a short log from being padded with empty entries, so a missing step still
  // shows in the comparison.
  log.resize(std::min(log.size(), expected.size()));
  EXPECT_EQ(log, expected);
  EXPECT_EQ(closed, 1);
}

// The order differs from the interstitial's in three places: the open step comes before the paid
// one, the booking follows the paid relay, and the caller is answered last, after the reload has
// been requested.
TEST_F(Admob, AppOpenActsAtOnceAndBooksAfterItsPaidRelay) {
  start();
  ASSERT_TRUE(ads->IsAppOpenAvailable());
  std::size_t from = host->log.size();
  int closed = 0;
  ads->ShowAppOpenAd([&] {
    ++closed;
    host->log.push_back("caller");
  });
  w.advance(6.0);
  auto log = since(from);
  std::vector<std::string> expected = {
      "HandleAppOpenCallShow call_show", "HandleAppOpenOpen open",
      "HandleAppOpenPaid paid",          "book Admob AppOpen",
      "HandleAppOpenClosed closed",      "HandleAppOpenCallLoad call_load",
      "HandleAppOpenRequest request",    "caller"};
  log.resize(std::min(log.size(), expected.size()));
  EXPECT_EQ(log, expected);
  EXPECT_EQ(closed, 1);
}

TEST_F(Admob, RewardedClosesBeforeItsRewardAndCallsBackOnlyOnReward) {
  for (bool earned : {true, false}) {
    SCOPED_TRACE(earned);
    // A rig per case, separate from the fixture's, so that the second pass does not find the first
    // pass's log entries or script.
    AdapterRig<CustomAdmob> r;
    r.start();
    ShowOutcome show = ShowOutcome::success().closedAfter(5);
    if (!earned) show.withoutReward();
    r.admob().scriptShow(AdFormat::Rewarded, show);
    std::vector<std::string> answers;
    r.ads->ShowRewardVideo([&](bool got) { answers.push_back(got ? "true" : "false"); });
    r.w.advance(6.0);
    auto closedAt =
        std::find(r.host->log.begin(), r.host->log.end(), "HandleRewardedClosed closed");
    auto rewardAt =
        std::find(r.host->log.begin(), r.host->log.end(), "HandleRewardedRecieve receive");
    ASSERT_NE(closedAt, r.host->log.end());
    if (earned) {
      ASSERT_NE(rewardAt, r.host->log.end());
      // Both are positions in the same log, so the smaller one happened earlier: the close is
      // relayed before the reward.
      EXPECT_LT(closedAt, rewardAt);
      EXPECT_EQ(answers, std::vector<std::string>{"true"});
    } else {
      EXPECT_EQ(rewardAt, r.host->log.end());
      // Without a reward the caller hears nothing at all, not even false. Code that waits for this
      // callback must not count on it after an early close.
      EXPECT_TRUE(answers.empty());
    }
  }
}

TEST_F(Admob, PaidMicrosBookAsTheSinglePrecisionValue) {
  // Scripted before start, because start already loads the interstitial that is shown below.
  admob().scriptLoad(AdFormat::Interstitial, LoadOutcome::filled().paying(2500));
  start();
  ads->ShowInterstitial(nullptr);
  w.advance(1.0);
  ASSERT_EQ(host->booked.size(), 1u);
  const AdPaidData& paid = host->booked[0];
  // The division is done in float and widened afterwards. 2500 / 1000000 is 0.0025, but the
  // nearest float lies slightly below it, which the next checks pin down. Dividing in double would
  // book a different value.
  double single = static_cast<double>(2500.0f / 1000000.0f);
  EXPECT_EQ(paid.Value, single);
  EXPECT_LT(paid.Value, 0.0025);
  EXPECT_EQ(paid.DefaultValue, 2500);
  EXPECT_EQ(paid.MicroValue, 2500);
  EXPECT_EQ(paid.AdUnit, "inter-unit");
  EXPECT_EQ(host->last("paid")->AdPaidValue, single);
}

TEST_F(Admob, ConsentTextsGoOutAsRequestExtrasInOrder) {
  // Consent Deny becomes npa=1 and CCPA Accept becomes rdp=0; after the update below both are
  // reversed. The texts are compared in order, so reordering the extras fails as well.
  start({}, UserConsent::Deny, UserConsent::Accept);
  EXPECT_EQ(extras("interstitial.load", 0),
            (std::vector<std::string>{"npa=1", "is_designed_for_families=false", "rdp=0"}));
  EXPECT_EQ(extras("appOpen.load", 0), std::vector<std::string>{});  // plain request
  ads->UpdateConsent(UserConsent::Accept, UserConsent::Deny);
  EXPECT_EQ(
      w.console().count(engine::LogLevel::Info, "Admob Update consent to Accept and CCPA Deny"), 1);
  // New consent applies to requests made after it, so a second load is needed to see it.
  ads->LoadInterstitial();
  EXPECT_EQ(extras("interstitial.load", 1),
            (std::vector<std::string>{"npa=0", "is_designed_for_families=false", "rdp=1"}));
}

// A forced reload marks the next request. The extras appear when that request is a banner and the
// host's gate is open, and the mark is used up by whichever request comes first.
TEST_F(Admob, CollapsibleExtrasOnlyOnTheFirstBannerRequestAfterAForcedReload) {
  host->adsBannerPosition = BannerPosition::Bottom;
  start();
  ads->ForceReloadBanner();
  ads->ShowBanner(nullptr);
  auto first = extras("banner.load", 0);
  // The three consent extras plus the position and the request id.
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[3], "collapsible=bottom");
  EXPECT_EQ(first[4].substr(0, 23), "collapsible_request_id=");
  // The prefix is 23 characters long and the id that follows has 36.
  EXPECT_EQ(first[4].size(), 23u + 36u);
  // The next banner request without a forced reload carries neither.
  ads->DestroyBanner();
  ads->ShowBanner(nullptr);
  EXPECT_EQ(extras("banner.load", 1).size(), 3u);
  // Another format's request in between uses the mark up.
  ads->ForceReloadBanner();
  ads->LoadInterstitial();
  ads->ShowBanner(nullptr);
  EXPECT_EQ(extras("banner.load", 2).size(), 3u);
  // A shut gate: no extras; a new forced reload makes a new id.
  host->collapsibleOpen = false;
  ads->ForceReloadBanner();
  ads->ShowBanner(nullptr);
  EXPECT_EQ(extras("banner.load", 3).size(), 3u);
  host->collapsibleOpen = true;
  ads->ForceReloadBanner();
  ads->ShowBanner(nullptr);
  auto last = extras("banner.load", 4);
  ASSERT_EQ(last.size(), 5u);
  // Every forced reload must bring its own id, so this one differs from the first.
  EXPECT_NE(last[4], first[4]);
}

TEST_F(Admob, AppOpenAdExpiresFourHoursAfterItsLoadOnTheLocalClock) {
  start();
  auto& clock = w.engine().service<engine::Clock>();
  clock.setZoneOffset(2 * 3600);
  // 10:00:00 local (08:00 UTC) on the test day.
  const std::int64_t day = engine::testing::World::kStartUnixMs - 12 * 3600 * 1000LL;
  // With the zone two hours ahead, 08:00 UTC is 10:00 local. The start constant lies at noon UTC,
  // so taking twelve hours off gives midnight.
  const std::int64_t tenLocal = day + 8 * 3600 * 1000LL;
  // No latency, so the ad lands in the zero-length frame below and its age counts from exactly ten
  // o'clock.
  admob().scriptLoad(AdFormat::AppOpen, LoadOutcome::filled().after(0));
  clock.setTime(tenLocal);
  ads->LoadAppOpenAd();
  w.frame(0);
  // One load from start and one from the call above; the second is the ad whose age is tested.
  ASSERT_EQ(host->actions("HandleAppOpenLoaded").size(), 2u);
  // One second short of four hours, 14399 s, still counts as available. At exactly 14400 s the ad
  // has expired, so the limit itself is already too late.
  clock.setTime(tenLocal + (4 * 3600 - 1) * 1000LL);
  EXPECT_TRUE(ads->IsAppOpenAvailable());
  clock.setTime(tenLocal + 4 * 3600 * 1000LL);
  EXPECT_FALSE(ads->IsAppOpenAvailable());
}

TEST_F(Admob, AppOpenRefusedByTheSdkAnswersItsCallerAtOnce) {
  start();
  ads->ShowAppOpenAd(nullptr);  // on screen now: held, but it cannot be shown again
  int second = 0;
  ads->ShowAppOpenAd([&] { ++second; });
  // Checked without stepping a frame: the answer has to come from inside the refused call.
  EXPECT_EQ(second, 1);
}

TEST_F(Admob, NamedInterstitialShowWithoutAnAdAnswersAdmobAtOnce) {
  std::vector<std::string> names;
  // start was never called, so no ad is held. The callback gets the network's name instead of
  // being left unanswered.
  ads->ShowInterstitialWithText([&](std::string n) { names.push_back(n); });
  EXPECT_EQ(names, std::vector<std::string>{"Admob"});
}

TEST_F(Admob, AFailingCallerCallbackAtAShowFailureStillRelaysAndReloadsSoon) {
  start();
  admob().scriptShow(AdFormat::Interstitial, ShowOutcome::failure(0, "Internal error."));
  // The callback throws in the middle of the failure handling. The error must be logged and the
  // relay and the reload must still follow, or one bad caller would leave the format without an
  // ad.
  ads->ShowInterstitial([] { throw std::runtime_error("caller broke"); });
  w.frame();
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "caller broke"), 1);
  EXPECT_EQ(host->count("HandleInterstitialShowFailed show_failed"), 1);
  EXPECT_EQ(host->last("show_failed")->AdErrorMessage, "Internal error.");
  // Still just the load from start; the second one appears once the delay has passed.
  EXPECT_EQ(host->count("HandleInterstitialCallLoad call_load"), 1);
  w.advance(0.2);  // the reload waits 0.1 s
  EXPECT_EQ(host->count("HandleInterstitialCallLoad call_load"), 2);
}

// The app-open ad reloads at once (the others wait), then answers its caller.
TEST_F(Admob, AnAppOpenShowFailureReloadsAtOnceThenAnswersTheCaller) {
  start();
  admob().scriptShow(AdFormat::AppOpen, ShowOutcome::failure(0, "Internal error."));
  std::size_t from = host->log.size();
  ads->ShowAppOpenAd([&] { host->log.push_back("caller"); });
  // A single frame is enough, since this reload has no delay. The caller's entry stands between
  // the reload's request and the show_failed relay.
  w.frame();
  std::vector<std::string> expected = {
      "HandleAppOpenCallShow call_show", "HandleAppOpenCallLoad call_load",
      "HandleAppOpenRequest request", "caller", "HandleAppOpenShowFailed show_failed"};
  EXPECT_EQ(since(from), expected);
}

// Takes one adapter through the life of its banner view. The answers pile up in a single list, so
// each later check also confirms that earlier shows were not answered again.
TEST_F(Admob, BannerStates) {
  host->adsBannerType = BannerType::Banner;
  // Before any view exists the height falls back to a fixed 100.
  EXPECT_EQ(ads->BannerHeight(), 100);
  start();
  std::vector<bool> answers;
  auto answer = [&](bool s) { answers.push_back(s); };
  ads->ShowBanner(answer);
  // The answer waits for the load to finish, unlike the second show below, which finds a loaded
  // view.
  EXPECT_TRUE(answers.empty());
  w.advance(1.0);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(host->actions("HandleBannerCallLoad"), std::vector<std::string>{"load"});
  EXPECT_EQ(host->actions("HandleBannerRequest"), std::vector<std::string>{"create"});
  EXPECT_EQ(host->actions("HandleBannerLoaded"), std::vector<std::string>{"loaded"});
  EXPECT_EQ(host->collapsibleStamps, 1);  // the impression
  EXPECT_GT(ads->BannerHeight(), 0);
  // Loaded: shown again at once with no new request; hidden keeps the view.
  ads->ShowBanner(answer);
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  ads->HideBanner();
  EXPECT_TRUE(ads->banner);
  EXPECT_FALSE(ads->forceReload);
  // Two shows but one request: the second reused the loaded view.
  EXPECT_EQ(admob().recorder().count("banner.load"), 1u);
  // Hidden before it loaded: answered false and destroyed; the next show loads anew.
  ads->DestroyBanner();
  ads->ShowBanner(answer);
  // No time passes between show and hide, so the load is still under way. Its caller gets false
  // straight away, and forceReload is left set for the next show.
  ads->HideBanner();
  EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(ads->banner);
  EXPECT_TRUE(ads->forceReload);
  // A failed load answers false and forgets the view.
  admob().scriptLoad(AdFormat::Banner, LoadOutcome::noFill(3, "No fill."));
  ads->ShowBanner(answer);
  w.advance(1.0);
  EXPECT_EQ(answers.back(), false);
  EXPECT_FALSE(ads->banner);
  EXPECT_EQ(host->last("load_failed")->AdErrorMessage, "No fill.");
  // Without response information the source read ends the step before its relay.
  admob().scriptLoad(AdFormat::Banner, LoadOutcome::filled().withoutResponseInfo());
  ads->ShowBanner(answer);
  w.advance(1.0);
  // The caller has its true even though the step ended early; the loaded relay is what is missing,
  // so its count stays at 1 from the first show.
  EXPECT_EQ(answers.back(), true);
  EXPECT_EQ(host->actions("HandleBannerLoaded").size(), 1u);
}

TEST_F(Admob, AppOpenPaidWithoutResponseInformationWritesItsErrorLine) {
  admob().scriptLoad(AdFormat::AppOpen, LoadOutcome::filled().withoutResponseInfo());
  start();
  ads->ShowAppOpenAd();
  w.advance(1.0);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "App Open Ad Get Response Info Is Null"), 1);
  // Missing response information costs an error line but not the revenue booking.
  EXPECT_EQ(host->count("book Admob AppOpen"), 1);
}

TEST_F(Admob, NativeContentIsHandedOutOnceAndNineRegistrationsUseTheAdUp) {
  start();
  ASSERT_TRUE(ads->IsNativeAdAvailable());
  auto first = ads->GetNativeAdData();
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->IconTexture);
  EXPECT_EQ(first->IconTexture->width(), 64);
  ASSERT_EQ(first->ImageTextures.size(), 1u);
  EXPECT_FALSE(first->HeadlineText.empty());
  // The next load starts at once while the content shows; until it lands the same
  // record is handed out, and each read relays "call_show" and counts a show.
  admob().profile(AdFormat::Native).latencyMin = admob().profile(AdFormat::Native).latencyMax = 5;
  w.frame();
  EXPECT_EQ(ads->GetNativeAdData(), first);
  // One for the first read and one for this one: repeated reads of the same record count as
  // separate shows.
  EXPECT_EQ(host->count("HandleNativeAdCallShow call_show"), 2);
  EXPECT_EQ(host->count("HandNativeShowing"), 2);
  w.advance(6.0);
  auto second = ads->GetNativeAdData();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  // Nine registrations of the panel use the new ad up.
  auto& panel = engine::SceneObject::create("Panel");
  // Registering the same panel counts every time, so nine calls use the ad up although only one
  // object is involved.
  for (int i = 0; i < 9; ++i) ads->NativeAdRegisterObject(panel);
  EXPECT_EQ(admob().recorder().count("native.register"), 9u);
  EXPECT_EQ(ads->GetNativeAdData(), nullptr);
  std::size_t loads = host->actions("HandleNativeCallLoad").size();
  // The question has a side effect: finding nothing, it starts a load itself, which the next check
  // counts.
  EXPECT_FALSE(ads->IsNativeAdAvailable());
  EXPECT_EQ(host->actions("HandleNativeCallLoad").size(), loads + 1);
}

TEST_F(Admob, ManualLoadingWaitsForTheFirstManualCall) {
  host->loadAdsType = LoadAdsType::Manual;
  // Only interstitials are marked manual, so rewarded ads keep loading at start even in manual
  // mode.
  host->interLoadManual = true;
  start();
  EXPECT_TRUE(host->actions("HandleInterstitialCallLoad").empty());
  EXPECT_EQ(host->actions("HandleRewardedCallLoad").size(), 1u);  // not manual: at start
  host->ActionLoadAdManual.raise();
  // Raised twice on purpose. The second signal must not load interstitials again, and neither
  // signal may load a rewarded ad a second time.
  host->ActionLoadAdManual.raise();
  EXPECT_EQ(host->actions("HandleInterstitialCallLoad").size(), 1u);
  EXPECT_EQ(host->actions("HandleRewardedCallLoad").size(), 1u);
}

// Filters the log down to the load calls, so results that arrive between them do not disturb the
// comparison.
TEST_F(Admob, TheFirstLoadsGoNativeAppOpenInterstitialRewarded) {
  start();
  std::vector<std::string> loads;
  for (const auto& l : host->log)
    if (l.find(" call_load") != std::string::npos) loads.push_back(l);
  EXPECT_EQ(loads,
            (std::vector<std::string>{
                "HandleNativeCallLoad call_load", "HandleAppOpenCallLoad call_load",
                "HandleInterstitialCallLoad call_load", "HandleRewardedCallLoad call_load"}));
}

// The consent form over the consent platform: time scale, whether a form shows (a form
// that fails to show counts as none), and the facade's callback exactly once.
TEST_F(Admob, ConsentFormTable) {
  // Ways the consent flow can go, from a failed connectivity probe to a form that the user
  // answers.
  enum Case {
    ProbeFails,
    Obtained,
    UpdateError,
    NoForm,
    DismissError,
    SilentUpdate,
    SilentLoad,
    Answered
  };
  struct Row {
    Case c;
    int formsShown;
  };
  for (Row row :
       {Row{ProbeFails, 0}, Row{Obtained, 1}, Row{UpdateError, 0}, Row{NoForm, 0},
        Row{DismissError, 0}, Row{SilentUpdate, 0}, Row{SilentLoad, 0}, Row{Answered, 1}}) {
    SCOPED_TRACE(row.c);
    AdapterRig<CustomAdmob> r;
    // Half a second each for the update and the form, then two for the answer: the answered case
    // ends after about 3 s, well within the 13 s the loop advances in total.
    r.ump().setUpdateLatency(0.5);
    r.ump().setFormLoadLatency(0.5);
    r.ump().setAnswerSeconds(2);
    int closed = 0;
    if (row.c == ProbeFails) r.host->probe = ScriptedHost::Probe::Failure;
    if (row.c == UpdateError) r.ump().scriptUpdate({.error = sdk::ump::FormError{1, "broken"}});
    if (row.c == NoForm) r.ump().scriptUpdate({.formAvailable = false});
    if (row.c == DismissError) r.ump().scriptFormShowError({1, "dismissed badly"});
    // A latency of a million seconds stands for a platform that never replies; the adapter has to
    // give up by itself.
    if (row.c == SilentUpdate) r.ump().setUpdateLatency(1e6);
    if (row.c == SilentLoad) r.ump().setFormLoadLatency(1e6);
    if (row.c == Obtained) {
      // Consent given in an earlier run (another adapter): the status is obtained, the
      // form loads and does not show.
      r.ads->ShowBuiltInConsentWindow(nullptr);
      r.w.advance(5.0);
      ASSERT_EQ(r.ump().formsShown(), 1);
      // The old adapter is destroyed and a frame stepped before a new one is added, so a single
      // adapter remains and the obtained status is held by the platform alone. The one form in
      // this row's count is the one shown here.
      engine::destroy(*r.ads);
      r.w.frame();
      r.ads = &r.host->gameObject().addComponent<CustomAdmob>();
    }
    r.ads->ShowBuiltInConsentWindow([&] { ++closed; });
    // Time stops inside the call itself, except when the probe fails.
    if (row.c != ProbeFails) EXPECT_EQ(r.w.engine().time().timeScale, 0.0);
    // A silent platform must still be waited for after 9 s and given up by 21 s. Moving the
    // adapter's time limit outside that range breaks these rows.
    r.w.advance(row.c == SilentUpdate || row.c == SilentLoad ? 9.0 : 1.0);
    if (row.c == SilentUpdate || row.c == SilentLoad) EXPECT_EQ(closed, 0);
    r.w.advance(12.0);
    // Exactly one callback in every case: none would leave the game waiting, and two would run the
    // caller's continuation twice.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(r.w.engine().time().timeScale, 1.0);
    EXPECT_EQ(r.ump().formsShown(), row.formsShown);
  }
}

// No caller uses these: consent is set through the form; the getters answer from the
// consent platform's status as GDPRConsentWasSet does.
TEST_F(Admob, ConsentOperationsWithoutACallerAnswerFromTheStatus) {
  using sdk::ump::ConsentStatus;
  host->debug = true;
  start();
  // The three getters share one answer: obtained and not required count as set, unknown and
  // required do not.
  for (auto [status, set] :
       {std::pair{ConsentStatus::Unknown, false}, std::pair{ConsentStatus::Required, false},
        std::pair{ConsentStatus::Obtained, true}, std::pair{ConsentStatus::NotRequired, true}}) {
    SCOPED_TRACE(sdk::ump::statusName(status));
    // The scripted status takes effect through an update, so one is run with no latency and a
    // frame is stepped before the status is read.
    ump().scriptUpdate({.status = status, .latency = 0.0});
    ump().update({}, [](std::optional<sdk::ump::FormError>) {});
    w.frame();
    ASSERT_EQ(ump().status(), status);
    EXPECT_EQ(ads->GetGDPRConsent(), set);
    EXPECT_EQ(ads->GetCCPAConsent(), set);
    EXPECT_EQ(ads->CCPAConsentWasSet(), set);
  }
  const std::size_t calls = admob().recorder().calls().size();
  // Cleared so that the total of two lines below also proves that LoadMrec writes nothing.
  w.console().clear();
  ads->SetGDPRConsent(true);
  ads->SetCCPAConsent(false);
  ads->LoadMrec(MrecPosition::BottomCenter);
  EXPECT_EQ(w.console().count(
                "Admob does not support SetGDPRConsent. Use build in consent popup for settings"),
            1);
  EXPECT_EQ(w.console().count(
                "Admob does not support SetCCPAConsent. Use build in consent popup for settings"),
            1);
  EXPECT_EQ(w.console().lines().size(), 2u);
  EXPECT_EQ(admob().recorder().calls().size(), calls);  // no medium rectangle is requested
  ads->PauseGame();
  EXPECT_EQ(w.engine().time().timeScale, 0.0);
  ads->ResumeGame();
  EXPECT_EQ(w.engine().time().timeScale, 1.0);
}

TEST_F(Admob, AConsentFormOnScreenWaitsForItsAnswer) {
  ump().setAnswerSeconds(30);
  int closed = 0;
  ads->ShowBuiltInConsentWindow([&] { ++closed; });
  // The form is up but the answer takes 30 s, so at 20 s the callback is still pending and time
  // still stopped. By 35 s the answer has come and both are released.
  w.advance(20.0);
  EXPECT_EQ(ump().formsShown(), 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(w.engine().time().timeScale, 0.0);
  w.advance(15.0);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w.engine().time().timeScale, 1.0);
}

}  // namespace
}  // namespace game::testing

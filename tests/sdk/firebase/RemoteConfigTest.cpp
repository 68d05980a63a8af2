/*
 * Checks how remote config values move from the server to the reader: a fetch brings them in, a
 * separate activation makes them current, and reads prefer them to defaults. The simulator scripts
 * the server's values and the outcome and latency of fetches, and World moves time so the tasks
 * can end. Failed, cancelled, throttled and cached fetches are checked for the status they leave
 * behind. The last tests cover the key-value store, from which activated values return after a
 * relaunch if it was committed.
 */
#include "sdk/firebase/RemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace sdk::firebase {
namespace {

using Log = std::vector<std::string>;

// The accessors look their service up on every call and keep no reference, so a test can go on
// using them after w.relaunch() or w.restart().
struct RemoteConfigFixture : ::testing::Test {
  engine::testing::World w;
  FirebaseSimulator& sim() { return w.engine().service<FirebaseSimulator>(); }
  RemoteConfig& rc() { return w.engine().service<RemoteConfig>(); }
  std::int64_t now() { return w.engine().service<engine::Clock>().unixMilliseconds(); }

  // Fetches the server's values and activates them; ends when both have answered.
  void fetchAndActivate(const engine::Json& server) {
    sim().setServerValues(server);
    sim().scriptFetch({FetchOutcome::Success, 0.1});
    auto fetch = rc().fetchAsync(0);
    w.advance(0.1);
    // A failed ASSERT returns from this helper but not from the test that called it, and it needs
    // a function that returns void.
    ASSERT_TRUE(fetch.isCompletedSuccessfully());
    // Without a delay the activation still does not answer inside the call, so one frame has to
    // pass.
    sim().setActivationDelay(0);
    auto activate = rc().activateAsync();
    w.frame();
    ASSERT_TRUE(activate.result());
  }
};

using RemoteConfigTest = RemoteConfigFixture;

TEST_F(RemoteConfigTest, FetchAndActivationAnswerLaterAndServerValuesWinOverDefaults) {
  // The number, the text and the boolean are stored as texts, so "ratio" can be read as a double
  // although the server sent a string.
  sim().setServerValues({{"interval", 30}, {"ratio", "2.5"}, {"flag", true}});
  auto defaults = rc().setDefaultsAsync(
      {{"interval", 0}, {"ratio", 1}, {"only_default", "d"}, {"no_default", nullptr}});
  auto settings = rc().setConfigSettingsAsync({2000, 0});
  sim().scriptFetch({FetchOutcome::Success, 1.0});
  auto fetch = rc().fetchAsync(0);
  // No frame has passed yet, so none of the three tasks may be done. The fetch status, in
  // contrast, is Pending at once.
  EXPECT_FALSE(defaults.isDone());
  EXPECT_FALSE(settings.isDone());
  EXPECT_FALSE(fetch.isDone());
  EXPECT_EQ(rc().info().lastFetchStatus, LastFetchStatus::Pending);

  w.frame();
  EXPECT_TRUE(defaults.isCompletedSuccessfully());
  EXPECT_TRUE(settings.isCompletedSuccessfully());
  EXPECT_EQ(rc().getValue("interval").source(), ValueSource::Default);
  EXPECT_EQ(rc().getValue("interval").longValue(), 0);
  // The fetch takes 1.0 second, which is 60 frames: one has passed, these make 59, and the next
  // one completes it.
  w.frames(58);
  EXPECT_FALSE(fetch.isDone());
  w.frame();
  ASSERT_TRUE(fetch.isCompletedSuccessfully());
  EXPECT_EQ(rc().info().lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(rc().info().lastFetchFailureReason, FetchFailureReason::None);
  EXPECT_EQ(rc().info().fetchTime, now());
  // Fetched values wait for the activation.
  EXPECT_EQ(rc().getValue("interval").source(), ValueSource::Default);

  sim().setActivationDelay(0.5);
  auto activate = rc().activateAsync();
  // The half-second delay is 30 frames. Until it ends, reads still give the default 0 and not the
  // fetched 30.
  w.frames(29);
  EXPECT_FALSE(activate.isDone());
  EXPECT_EQ(rc().getValue("interval").longValue(), 0);
  w.frame();
  ASSERT_TRUE(activate.isCompletedSuccessfully());
  EXPECT_TRUE(activate.result());

  EXPECT_EQ(rc().getValue("interval").source(), ValueSource::Remote);
  EXPECT_EQ(rc().getValue("interval").longValue(), 30);
  EXPECT_EQ(rc().getValue("ratio").longValue(), std::nullopt);  // "2.5" is no integer
  EXPECT_EQ(rc().getValue("ratio").doubleValue(), 2.5);
  EXPECT_EQ(rc().getValue("flag").booleanValue(), true);
  EXPECT_EQ(rc().getValue("only_default").source(), ValueSource::Default);
  EXPECT_EQ(rc().getValue("only_default").stringValue(), "d");
  // A null default counts as no default, so the key reads like one that was never set.
  EXPECT_EQ(rc().getValue("no_default").source(), ValueSource::Static);
  EXPECT_EQ(rc().getValue("missing").source(), ValueSource::Static);

  // Nothing new fetched: the next activation has nothing to do.
  auto again = rc().activateAsync();
  // The delay of 0.5 seconds set above still applies, even to an activation with nothing to do. It
  // succeeds as a task and reports false as its result.
  w.advance(0.5);
  ASSERT_TRUE(again.isCompletedSuccessfully());
  EXPECT_FALSE(again.result());

  // Reads through getValue and info leave no record, nor do the calls that set up the simulator.
  EXPECT_EQ(
      sim().recorder().names(),
      (Log{"remoteConfig.setDefaultsAsync", "remoteConfig.setConfigSettingsAsync",
           "remoteConfig.fetchAsync", "remoteConfig.activateAsync", "remoteConfig.activateAsync"}));
  auto recorded = sim().recorder().calls("remoteConfig.setConfigSettingsAsync");
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].args["fetchTimeoutInMilliseconds"], 2000);
  EXPECT_EQ(recorded[0].args["minimumFetchIntervalInMilliseconds"], 0);
}

TEST(RemoteConfigFailures, FetchesEndWithTheirStatusAndKeepTheActiveValues) {
  // One scripted fetch and what must be left of it: when the task ends, how it ends, and the
  // status and reason that info() reports afterwards.
  struct Row {
    const char* name;
    FetchScript script;
    double endsAt;  // real seconds
    bool faulted, cancelled;
    int code;
    const char* message;
    LastFetchStatus status;
    FetchFailureReason reason;
  };
  // The two time-out rows expect this code, the 2.0 seconds from the settings and the same
  // message. Neither the scripted 0.3 seconds of the first nor the 3.0 of the second decides when
  // the task ends.
  const int timedOut = static_cast<int>(FetchError::TimedOut);
  const Row rows[] = {
      {"failure",
       {FetchOutcome::Failure, 0.3, 42, "server said no"},
       0.3,
       true,
       false,
       42,
       "server said no",
       LastFetchStatus::Failure,
       FetchFailureReason::Error},
      {"time-out",
       {FetchOutcome::Timeout, 0.3},
       2.0,
       true,
       false,
       timedOut,
       "fetch timed out after 2000 ms",
       LastFetchStatus::Failure,
       FetchFailureReason::Error},
      {"slower than the time-out",
       {FetchOutcome::Success, 3.0},
       2.0,
       true,
       false,
       timedOut,
       "fetch timed out after 2000 ms",
       LastFetchStatus::Failure,
       FetchFailureReason::Error},
      {"cancelled",
       {FetchOutcome::Cancelled, 0.3},
       0.3,
       false,
       true,
       0,
       "",
       LastFetchStatus::Pending,
       FetchFailureReason::None},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // A new World per row starts real time from zero, so endedAt can be compared with the row
    // directly, and no status carries over.
    engine::testing::World w;
    auto& sim = w.engine().service<FirebaseSimulator>();
    auto& rc = w.engine().service<RemoteConfig>();
    sim.setServerValues({{"k", "remote"}});
    rc.setDefaultsAsync({{"k", "default"}});
    rc.setConfigSettingsAsync({2000, 0});
    sim.scriptFetch(r.script);
    double endedAt = -1;
    auto fetch = rc.fetchAsync(0);
    fetch.continueWithOnMainThread([&](const Task<>&) { endedAt = w.time().realTime; });
    // Longer than the slowest script, whose success would come at 3.0 seconds. The checks below
    // thus also show that an answer after the time-out changes nothing.
    w.advance(4.0);
    ASSERT_TRUE(fetch.isDone());
    EXPECT_NEAR(endedAt, r.endsAt, 1e-6);
    EXPECT_EQ(fetch.isFaulted(), r.faulted);
    EXPECT_EQ(fetch.isCanceled(), r.cancelled);
    // A cancelled fetch is not a fault, so its error is expected to be blank: code 0 and no
    // message.
    EXPECT_EQ(fetch.error().code, r.code);
    EXPECT_EQ(fetch.error().message, r.message);
    EXPECT_EQ(rc.info().lastFetchStatus, r.status);
    EXPECT_EQ(rc.info().lastFetchFailureReason, r.reason);
    // None of these fetches delivered anything, so the activation reports false and the server's
    // "remote" stays unseen.
    auto activate = rc.activateAsync();
    w.advance(0.2);
    EXPECT_FALSE(activate.result());
    EXPECT_EQ(rc.getValue("k").stringValue(), "default");
  }
}

TEST_F(RemoteConfigTest, ThrottledFetchReportsItsEndTimeAndRefusesFetchesUntilThen) {
  // The end is an absolute time in Unix milliseconds, taken before the fetch. The 0.2 seconds of
  // latency therefore count as part of the 2000 ms window.
  std::int64_t end = now() + 2000;
  sim().scriptFetch({FetchOutcome::Throttled, 0.2, 0, "", end});
  auto fetch = rc().fetchAsync(0);
  w.advance(0.2);
  ASSERT_TRUE(fetch.isFaulted());
  // The script gives code 0, but a throttled fetch reports its own error code.
  EXPECT_EQ(fetch.error().code, static_cast<int>(FetchError::Throttled));
  EXPECT_EQ(rc().info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(rc().info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(rc().info().throttledEndTime, end);

  // Inside the window the server is not asked: the scripted success stays for later.
  sim().setServerValues({{"k", "v"}});
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  auto refused = rc().fetchAsync(0);
  EXPECT_FALSE(refused.isDone());
  // A refusal needs one frame, not the 0.1 seconds of the scripted success, which shows that the
  // script was not touched.
  w.frame();
  ASSERT_TRUE(refused.isFaulted());
  EXPECT_EQ(refused.error().code, static_cast<int>(FetchError::Throttled));

  // More than 2.2 seconds have now passed since the end time was computed, so the window is over
  // and the next fetch takes the success scripted earlier.
  w.advance(2.0);
  auto later = rc().fetchAsync(0);
  w.advance(0.1);
  EXPECT_TRUE(later.isCompletedSuccessfully());
  EXPECT_EQ(rc().info().lastFetchStatus, LastFetchStatus::Success);

  // Without an end time in the script, the window is the simulator's throttle length.
  sim().setThrottleSeconds(10);
  sim().scriptFetch({FetchOutcome::Throttled, 0.1});
  auto second = rc().fetchAsync(0);
  w.advance(0.1);
  ASSERT_TRUE(second.isFaulted());
  // The window starts when the throttled answer arrives, so 10 seconds are added to the present
  // time and not to the time of the call.
  EXPECT_EQ(rc().info().throttledEndTime, now() + 10000);
}

TEST_F(RemoteConfigTest, ARecentFetchIsReusedWithinTheCacheExpiration) {
  sim().scriptFetch({FetchOutcome::Success, 0.1});
  auto first = rc().fetchAsync(0);
  w.advance(0.1);
  ASSERT_TRUE(first.isCompletedSuccessfully());
  std::int64_t fetchedAt = rc().info().fetchTime;
  // A trap for the cached fetch: if it went to the server it would take this failure. The last
  // fetch, with an expiration of 0, does take it.
  sim().scriptFetch({FetchOutcome::Failure, 0.1, 5, "would fail"});
  // The earlier fetch is less than 60000 ms old, so this one succeeds on the next frame and leaves
  // the fetch time alone.
  auto cached = rc().fetchAsync(60000);
  w.frame();
  EXPECT_TRUE(cached.isCompletedSuccessfully());
  EXPECT_EQ(rc().info().fetchTime, fetchedAt);
  auto fresh = rc().fetchAsync(0);  // the server is asked again
  w.advance(0.1);
  EXPECT_TRUE(fresh.isFaulted());
  EXPECT_EQ(fresh.error().code, 5);
}

TEST_F(RemoteConfigTest, ActivatedValuesSurviveARelaunchOnceTheStoreCommitted) {
  fetchAndActivate({{"k", "one"}});
  w.relaunch();  // killed before any commit: the values are gone
  EXPECT_EQ(rc().getValue("k").source(), ValueSource::Static);

  // The second set has a key "n" that the third lacks. Its absence at the end shows that an
  // activation replaces the earlier values instead of merging into them.
  fetchAndActivate({{"k", "two"}, {"n", 5}});
  w.engine().pause(true);  // the store commits on pause
  w.relaunch();
  EXPECT_EQ(rc().getValue("k").source(), ValueSource::Remote);
  EXPECT_EQ(rc().getValue("k").stringValue(), "two");
  EXPECT_EQ(rc().getValue("n").longValue(), 5);

  fetchAndActivate({{"k", "three"}});
  w.restart();  // a clean quit commits too
  EXPECT_EQ(rc().getValue("k").stringValue(), "three");
  EXPECT_EQ(rc().getValue("n").source(), ValueSource::Static);  // no longer on the server
}

TEST_F(RemoteConfigTest, BadStoredValuesOrDefaultsAreRefusedWithOneLine) {
  // The first text cannot be parsed at all; the second is valid JSON but an array where an object
  // is needed.
  for (const char* stored : {"{not json", "[1,2]"}) {
    SCOPED_TRACE(stored);
    auto& store = w.engine().service<engine::KeyValueStore>();
    store.setString(RemoteConfig::kStoreKey, stored);
    // The commit makes the bad text outlast the relaunch, after which it is read back.
    store.commit();
    w.relaunch();
    // Cleared after the relaunch, so the single line counted below comes from the first use of
    // RemoteConfig and not from starting up.
    w.console().clear();
    EXPECT_EQ(rc().getValue("k").source(), ValueSource::Static);
    EXPECT_EQ(w.console().lines().size(), 1u);
  }

  rc().setDefaultsAsync({{"k", "kept"}});
  auto bad = rc().setDefaultsAsync("not an object");
  // The warning is there at once, while the task faults a frame later. The defaults set before
  // stay in force.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "defaults must be a JSON object"), 1);
  w.frame();
  EXPECT_TRUE(bad.isFaulted());
  EXPECT_EQ(rc().getValue("k").stringValue(), "kept");
}

}  // namespace
}  // namespace sdk::firebase

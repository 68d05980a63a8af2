/*
 * Runs the Firebase hub through whole launches against simulated SDKs and checks what reaches
 * Firebase, Adjust, the store and the console. A launch writes the settings assets, calls
 * Initialize on the hub and lets time run until the dependency check and the remote fetch are
 * over. The activity record links one launch to the next: it gives the session and day numbers
 * that the base events carry, and it is stored when the app pauses. Tests that watch the hub's
 * events subscribe before Initialize, because part of the start can finish inside that call.
 */
#include "game/kit/core/OrvFirebase.h"

#include <gtest/gtest.h>

#include "KitWorld.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvFirebaseData.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace game {
namespace {

using engine::Json;
using sdk::firebase::DependencyStatus;
using testing::KitWorld;

// One day in milliseconds: 24 * 3600 * 1000.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kJan15Noon = engine::testing::World::kStartUnixMs;  // 2026-01-15 12:00 UTC

// Settings with every event of the launch given an Adjust token "t_" + its name.
std::string settings(bool firebase, bool debug = true) {
  // Days after 1 and sessions after 2 have no entry, so tests that compare the Adjust tokens stay
  // within a first or second launch.
  Json events = Json::array();
  for (const char* name : {"loading_start", "campaign_first_open", "campaign_day_1",
                           "campaign_session_1", "campaign_session_2", "general_user_active",
                           "permission_view", "allow_access_click", "not_allow_click"})
    events.push_back({{"eventName", name}, {"androidToken", std::string("t_") + name}});
  Json s = {{"debugMode", debug},          {"enableFirebase", firebase},
            {"enableAnalytics", true},     {"enableFCM", true},
            {"enableAdjust", true},        {"adjustAppToken", "app-token-1234"},
            {"CustomAdjustEvents", events}};
  return engine::dump(s);
}

// The world outlives the launches of a test. In these tests restart() carries the activity record
// over to the next launch, while relaunch() acts as a kill and keeps only what a pause has stored.
struct Hub : ::testing::Test {
  KitWorld w;

  void SetUp() override {
    w.asset("CommonSettingsData", "{}");
    w.asset("FirebaseSettingsData", settings(true));
  }
  // One launch: the hub starts and runs until its start-up and fetch are over.
  OrvFirebase& launch() {
    // Set on each launch, before Initialize, so that no probe address is left when the remote
    // fetch starts.
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};  // offline remote start
    OrvFirebase& hub = OrvFirebase::Instance();
    hub.Initialize();
    w.advance(1);
    return hub;
  }
  // Adjust events are known by token, not by name, so callers compare with the "t_" form. The
  // order of sending is kept.
  std::vector<std::string> adjustTokens() {
    std::vector<std::string> tokens;
    for (const auto& e : w.adjustEvents()) tokens.push_back(e.args["event"]);
    return tokens;
  }
  int count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

using HubActivity = Hub;

TEST_F(HubActivity, CountsSessionsAndCalendarDaysAcrossLaunchesAndZones) {
  struct Launch {
    std::int64_t unixMs;
    int zone;
    int session, day;
    bool dayChange;
  };
  // A day counts when the local date is later than the stored one, and it adds one however many
  // days have passed. Setting the clock back to 17 January stores that date, so 18 January counts
  // a second time. In the last row 13:00 UTC on 18 January is already 19 January at +13:00, so the
  // zone alone brings the new day.
  const Launch launches[] = {
      {kJan15Noon, 0, 1, 0, true},               // first open
      {kJan15Noon + 3'600'000, 0, 2, 0, false},  // same day
      {kJan15Noon + 3 * kDay, 0, 3, 1, true},    // three days later: one more day
      {kJan15Noon + 3 * kDay + 60'000, 0, 4, 1, false},
      {kJan15Noon + 2 * kDay, 0, 5, 1, false},  // clock set back: nothing, date moves back
      {kJan15Noon + 3 * kDay, 0, 6, 2, true},   // so the later day counts again
      {kJan15Noon + 3 * kDay + 3'600'000, 13 * 3600, 7, 3, true},  // 01:00 the next local day
  };
  for (const Launch& l : launches) {
    SCOPED_TRACE(l.session);
    w.restart(l.unixMs, l.zone);
    OrvFirebase& hub = launch();
    ASSERT_TRUE(hub.userActiveData);
    EXPECT_EQ(hub.userActiveData->UserActiveSession, l.session);
    EXPECT_EQ(hub.userActiveData->UserActiveDay, l.day);
    // The first launch reports a day change although its day number stays 0.
    EXPECT_EQ(hub.IsUserActiveDayChange, l.dayChange);
    EXPECT_EQ(hub.IsUserFirstOpen, l.session == 1);
    EXPECT_EQ(w.console().count("<color=white>[User Active] Session " + std::to_string(l.session) +
                                ", Day " + std::to_string(l.day) + "</color>"),
              1);
    EXPECT_EQ(count(w.firebaseEvents(), "campaign_first_open"), l.session == 1 ? 1 : 0);
  }
  // Pausing makes the hub write its record, which can then be read straight from the store.
  w.engine().pause(true);
  auto stored = UserActiveData::fromJson(
      w.service<engine::KeyValueStore>().getString("OrvFirebaseUserActive"));
  ASSERT_TRUE(stored);
  // Only the date matters, so the time is cut to local midnight and the zone offset is kept with
  // it.
  EXPECT_EQ(stored->LastActiveDateTime.iso8601(), "2026-01-19T00:00:00+13:00");
}

TEST_F(HubActivity, RecordSurvivesAKillAfterPauseButNotAKillWithoutOne) {
  launch();
  w.engine().pause(true);  // the hub writes the record, the store commits
  w.relaunch();
  OrvFirebase& second = launch();
  EXPECT_EQ(second.userActiveData->UserActiveSession, 2);
  EXPECT_FALSE(second.IsUserFirstOpen);
  EXPECT_EQ(count(w.firebaseEvents(), "campaign_first_open"), 0);
  EXPECT_EQ(count(adjustTokens(), "t_campaign_first_open"), 0);
  // The launch after a stored one is session 2: it sends its own campaign event and no second
  // first open.
  EXPECT_EQ(count(w.firebaseEvents(), "campaign_session_2"), 1);

  w.relaunch();  // the second launch never paused: it is not stored
  // The store still holds session 1 from the first launch, so this third launch counts as session
  // 2 again.
  EXPECT_EQ(launch().userActiveData->UserActiveSession, 2);
}

TEST_F(HubActivity, RecordIsWrittenOnPauseOnlyAndUnreadableTextCountsAsFirstOpen) {
  launch();
  auto& store = w.service<engine::KeyValueStore>();
  EXPECT_FALSE(store.has("OrvFirebaseUserActive"));
  // pause(false) is the return to the foreground, and it writes nothing.
  w.engine().pause(false);
  EXPECT_FALSE(store.has("OrvFirebaseUserActive"));
  w.engine().pause(true);
  // The whole text is compared, so renamed fields, a new field order or another date format would
  // fail here. Records already on devices are read in this form.
  EXPECT_EQ(
      store.getString("OrvFirebaseUserActive"),
      R"({"UserActiveSession":1,"UserActiveDay":0,"LastActiveDateTime":"2026-01-15T00:00:00+00:00"})");

  store.setString("OrvFirebaseUserActive", "{broken");
  // The broken text has to be committed before the kill, or the next launch might not find it.
  store.commit();
  w.relaunch();
  OrvFirebase& hub = launch();
  EXPECT_EQ(hub.userActiveData->UserActiveSession, 1);
  EXPECT_TRUE(hub.IsUserFirstOpen);
  // The bad record costs the user's counts but not the launch; one warning is the only other sign.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "activity record is unreadable"), 1);
}

TEST_F(HubActivity, InitializeRunsOnce) {
  OrvFirebase& hub = OrvFirebase::Instance();
  hub.Initialize();
  hub.Initialize();
  // The calls repeat through the same reference and through Instance(). A second run would show as
  // session 2 or as a second OrvAnalytics component.
  OrvFirebase::Instance().Initialize();
  EXPECT_EQ(&OrvFirebase::Instance(), &hub);
  EXPECT_EQ(hub.userActiveData->UserActiveSession, 1);
  EXPECT_EQ(hub.gameObject().getComponents<OrvAnalytics>().size(), 1u);
  EXPECT_TRUE(hub.gameObject().persistent());
}

using HubStart = Hub;

TEST_F(HubStart, FirstLaunchWithFirebaseSendsTheBaseEventsInOrder) {
  OrvFirebase& hub = launch();
  EXPECT_TRUE(hub.IsFirebaseInitialized);
  // The order is part of the check: loading_start comes first, and general_user_active closes the
  // series after the first open and session events.
  EXPECT_EQ(w.firebaseEvents(),
            (std::vector<std::string>{"loading_start", "campaign_first_open", "campaign_session_1",
                                      "general_user_active"}));
  // The last event is general_user_active. Its numbers go out as type long, while the user
  // properties below carry them as text such as "day_0".
  auto active = w.firebase("analytics.logEvent").back();
  EXPECT_EQ(active.args["params"], Json::parse(R"([{"name":"day","type":"long","value":0},
                                                   {"name":"session","type":"long","value":1}])"));
  auto props = w.firebase("analytics.setUserProperty");
  ASSERT_EQ(props.size(), 2u);
  EXPECT_EQ(props[0].args, Json::parse(R"({"userProperty":"day_count","value":"day_0"})"));
  EXPECT_EQ(props[1].args, Json::parse(R"({"userProperty":"session_count","value":"session_1"})"));
  // Adjust receives the same four events in the same order, each under its token.
  EXPECT_EQ(adjustTokens(),
            (std::vector<std::string>{"t_loading_start", "t_campaign_first_open",
                                      "t_campaign_session_1", "t_general_user_active"}));
  EXPECT_TRUE(hub.remoteConfig->IsFetchDone);
}

// A handler of OnFirebaseInitializedEvent runs before the analytics component has its flag, so it
// must not count on IsFirebaseInitialized being set there.
TEST_F(HubStart, FirebaseReportedUsableBeforeAnalyticsKnowsIt) {
  OrvFirebase& hub = OrvFirebase::Instance();
  std::vector<std::string> seen;
  hub.OnFirebaseInitializedEvent.subscribe([&](bool ok) {
    seen.push_back(std::string(ok ? "true" : "false") + " analytics " +
                   (OrvFirebase::Analytics()->IsFirebaseInitialized ? "knows" : "not yet"));
  });
  int fetchDone = 0;
  hub.OnRemoteFetchDoneEvent.subscribe([&] { ++fetchDone; });
  // launch() fetches the same instance, so the subscriptions made above are in place when
  // Initialize runs.
  launch();
  w.advance(2);
  EXPECT_EQ(seen, std::vector<std::string>{"true analytics not yet"});
  // The extra 2 s give a repeated fetch notice time to appear; it must come once.
  EXPECT_EQ(fetchDone, 1);
}

TEST_F(HubStart, WithoutFirebaseTheStartEndsInsideInitializeAndAdjustAloneGetsEvents) {
  w.asset("FirebaseSettingsData", settings(false));
  w.restart();
  OrvFirebase& hub = OrvFirebase::Instance();
  std::vector<bool> seen;
  int fetchDone = 0;
  // Both events fire during Initialize on this path. A subscriber added after that call would miss
  // them.
  hub.OnFirebaseInitializedEvent.subscribe([&](bool ok) { seen.push_back(ok); });
  hub.OnRemoteFetchDoneEvent.subscribe([&] { ++fetchDone; });
  hub.Initialize();
  // No frame has run since Initialize, so these checks show that the start was completed within
  // the call itself.
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(fetchDone, 1);
  EXPECT_TRUE(hub.IsCheckDependencyFirebaseDone);
  // loading_start is absent from this list: with Firebase off, it goes to Adjust no more than to
  // Firebase.
  EXPECT_EQ(adjustTokens(),
            (std::vector<std::string>{"t_campaign_first_open", "t_campaign_session_1",
                                      "t_general_user_active"}));
  w.advance(2);
  EXPECT_TRUE(w.firebase("analytics.logEvent").empty());
  EXPECT_TRUE(w.firebase("analytics.setUserProperty").empty());
  EXPECT_EQ(w.firebase("app.checkAndFixDependenciesAsync").size(), 0u);
  // The properties count as sent: they are not reported on a later launch.
  EXPECT_EQ(OrvFirebaseData::propertyDay(), 0);
  EXPECT_EQ(OrvFirebaseData::propertySession(), 1);
  EXPECT_EQ(fetchDone, 1);
}

TEST_F(HubStart, DependencyCheckThatFailsOrFaultsLeavesFirebaseOff) {
  struct Row {
    sdk::firebase::DependencyScript script;
    const char* line;
  };
  // Two ways to fail: the check ends with a bad status, or the task itself faults and gives none.
  // A fault is reported as UnavailableOther, with a warning of its own.
  sdk::firebase::DependencyScript missing;
  missing.status = DependencyStatus::UnavailableMissing;
  sdk::firebase::DependencyScript fault;
  fault.fault = true;
  for (const Row& row :
       {Row{missing, "Could not resolve all Firebase dependencies: UnavailableMissing"},
        Row{fault, "Could not resolve all Firebase dependencies: UnavailableOther"}}) {
    SCOPED_TRACE(row.line);
    w.restart();
    // Scripted after the restart and before Initialize, which starts the dependency check.
    w.service<sdk::firebase::FirebaseSimulator>().scriptDependency(row.script);
    OrvFirebase& hub = OrvFirebase::Instance();
    int fetchDone = 0;
    hub.OnRemoteFetchDoneEvent.subscribe([&] { ++fetchDone; });
    hub.Initialize();
    w.advance(2);
    // The check counts as done even when it failed, and the fetch notice still fires once, so code
    // waiting for either one goes on.
    EXPECT_TRUE(hub.IsCheckDependencyFirebaseDone);
    EXPECT_FALSE(hub.IsFirebaseInitialized);
    EXPECT_EQ(w.console().count(row.line), 1);
    EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "ended without a status"),
              row.script.fault ? 1 : 0);
    EXPECT_EQ(fetchDone, 1);
    EXPECT_TRUE(w.firebase("analytics.logEvent").empty());
    EXPECT_FALSE(adjustTokens().empty());  // the base events still reach Adjust
    EXPECT_EQ(w.firebase("remoteConfig.setDefaultsAsync").size(), 0u);
  }
}

TEST_F(HubStart, MessagingLinesNeverShowTheToken) {
  auto& sim = w.service<sdk::firebase::FirebaseSimulator>();
  // Uses a text that cannot occur elsewhere in the console, so a count of 0 proves that the token
  // is not printed in any line.
  sim.setMessagingToken("secret-registration-token");
  sim.scriptMessage("sender-42", 1.0);
  launch();
  w.advance(2);
  EXPECT_EQ(w.console().count("Received Registration Token"), 1);
  EXPECT_EQ(w.console().count("<color=white>Received a new message from: sender-42</color>"), 1);
  EXPECT_EQ(w.console().count("secret-registration-token"), 0);
}

TEST_F(HubStart, DebugLinesNeedTheSettingAndTheGlobalSwitchOff) {
  struct Row {
    const char* common;
    bool debugMode;
    bool lines;
  };
  // Debug lines need debugMode on and DisableAllDebugLog off. The last row never names that
  // switch: the product build forces it on.
  for (Row row : {Row{"{}", true, true}, Row{"{}", false, false},
                  Row{R"({"DisableAllDebugLog":true})", true, false},
                  Row{R"({"EnableProductBuild":true})", true, false}}) {
    SCOPED_TRACE(std::string(row.common) + (row.debugMode ? " debug" : ""));
    w.asset("CommonSettingsData", row.common);
    w.asset("FirebaseSettingsData", settings(true, row.debugMode));
    w.restart();
    OrvFirebase& hub = launch();
    EXPECT_EQ(hub.enableDebug, row.lines);
    // The hub hands its own result on to analytics and remote config, so the three flags must
    // agree.
    EXPECT_EQ(OrvFirebase::Analytics()->EnableDebug, row.lines);
    EXPECT_EQ(OrvFirebase::RemoteConfig()->EnableDebug, row.lines);
    EXPECT_EQ(w.console().count("[User Active] Session"), row.lines ? 1 : 0);
    EXPECT_EQ(w.console().count("[<color=green>Firebase</color>] <color=white>Start</color>"),
              row.lines ? 1 : 0);
    // Written whatever the switches.
    EXPECT_EQ(w.console().count("[<color=green>Common</color>] <color=white>Initialize Helper"), 1);
    EXPECT_EQ(
        w.console().count("[<color=green>Remote Config</color>] <color=white>Import default data"),
        1);
  }
}

TEST_F(HubStart, MissingSettingsLeaveEveryServiceOffSilently) {
  w.asset("FirebaseSettingsData", "not json");  // unreadable counts as missing
  w.restart();
  OrvFirebase& hub = launch();
  EXPECT_FALSE(hub.enableFirebase);
  EXPECT_FALSE(hub.IsFirebaseInitialized);
  // The fetch still ends as done with every service off, so nothing waits for it forever, and the
  // session is still counted.
  EXPECT_TRUE(hub.remoteConfig->IsFetchDone);
  EXPECT_TRUE(w.firebase("analytics.logEvent").empty());
  EXPECT_TRUE(adjustTokens().empty());
  EXPECT_EQ(hub.userActiveData->UserActiveSession, 1);
}

TEST_F(HubStart, AttributionStartsOnlyWithAnAppToken) {
  launch();
  auto& adjust = w.service<sdk::adjust::Adjust>();
  EXPECT_TRUE(adjust.isInitialised());
  EXPECT_EQ(adjust.environment(), sdk::adjust::Environment::Sandbox);

  // enableAdjust alone does not start the SDK: without an app token there is one warning and
  // isInitialised() stays false.
  w.asset("FirebaseSettingsData", R"({"enableAdjust":true})");
  w.restart();
  launch();
  EXPECT_FALSE(w.service<sdk::adjust::Adjust>().isInitialised());
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "no attribution app token"), 1);
}

using HubPermission = Hub;

TEST_F(HubPermission, AskedOncePerInstallOnAndroid13AndLater) {
  struct Row {
    bool remoteSwitch;
    int sdkLevel;
    std::optional<engine::PermissionAnswer> answer;  // none: nothing is asked
    std::vector<std::string> events;
    const char* line;
  };
  using A = engine::PermissionAnswer;
  // With the remote switch off, nothing is asked and the request stays open. On level 32 nothing
  // is asked either, yet the request is marked as made. Granted and Denied each add an event after
  // permission_view, while DeniedDontAskAgain adds none.
  const Row rows[] = {
      {false, 33, std::nullopt, {}, nullptr},
      {true, 32, std::nullopt, {}, nullptr},
      {true,
       33,
       A::Granted,
       {"permission_view", "allow_access_click"},
       "android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionGranted ++"},
      {true,
       34,
       A::Denied,
       {"permission_view", "not_allow_click"},
       "android.permission.POST_NOTIFICATIONS PermissionCallbacks_PermissionDenied ++"},
      {true, 33, A::DeniedDontAskAgain, {"permission_view"}, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.sdkLevel);
    // A new world for each row gives an empty store; otherwise the marker of one row would keep
    // the next from asking.
    KitWorld world;
    world.asset("CommonSettingsData", "{}");
    world.asset("FirebaseSettingsData", settings(true));
    auto& device = world.service<engine::Device>();
    device.setAndroidSdkLevel(row.sdkLevel);
    // The answer has to be scripted before the request is made.
    if (row.answer) device.scriptPermission("android.permission.POST_NOTIFICATIONS", *row.answer);
    OrvCommonConfig::DomainsCheckInternet = std::vector<std::string>{};
    OrvFirebase& hub = OrvFirebase::Instance();
    hub.Initialize();
    world.advance(1);
    // Set directly once the start-up is over, in place of a fetched value.
    hub.remoteConfig->NotificationPermissionsAndroid = row.remoteSwitch;
    // The launch has sent its base events already. Only what follows this index belongs to the
    // permission request.
    std::size_t before = world.firebaseEvents().size();
    hub.RequestNotificationPermissionsAndroid13();
    world.frames(2);
    // The second call must change nothing: the events, the device request and the console line
    // below are each expected just once.
    hub.RequestNotificationPermissionsAndroid13();
    world.frames(2);
    auto names = world.firebaseEvents();
    EXPECT_EQ(std::vector<std::string>(names.begin() + before, names.end()), row.events);
    EXPECT_EQ(device.count("requestPermission"), row.answer ? 1 : 0);
    // The marker follows the remote switch alone, not the Android level or the answer.
    EXPECT_EQ(OrvFirebaseData::requestPermissionAndroid13(), row.remoteSwitch);
    if (row.line) EXPECT_EQ(world.console().count(row.line), 1);
  }
}

}  // namespace
}  // namespace game

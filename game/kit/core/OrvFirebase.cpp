/*
 * Starts the kit's services in a fixed order and keeps the launch record. Initialize loads the
 * stored record and the settings, counts this launch, attaches the service components and starts
 * dependencySequence. That sequence waits for IsCheckDependencyFirebaseDone, which the check's
 * answer, the disabled branch or DebugFetchDone sets, then hooks up messaging and sends the base
 * events. The outcome passes through HandleFirebaseInitialized to listeners and remote
 * configuration. SaveData writes the record back under the key Initialize reads.
 */
#include "game/kit/core/OrvFirebase.h"

#include <tuple>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebaseData.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/Messaging.h"

namespace game {

namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

// Wall-clock fields only: two local times compare by calendar, as the record stores them.
auto fields(const engine::DateTime& d) {
  // Tuples compare from the left, so the year decides first: 2024-12-31 comes before 2025-01-01
  // although its month and day are larger.
  return std::tuple(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
}

}  // namespace

// Tries the cached reference first and builds the object only when that gives null. It does not
// call Initialize, so a caller that needs the components has to run that as well.
OrvFirebase& OrvFirebase::Instance() {
  if (OrvFirebase* hub = instance->get()) return *hub;
  auto& object = engine::SceneObject::create("OrvFirebase");
  object.markPersistent();
  go = engine::Ref<engine::SceneObject>(object);
  auto& hub = object.addComponent<OrvFirebase>();
  instance = engine::Ref<OrvFirebase>(hub);
  return hub;
}

void OrvFirebase::Initialize() {
  if (initialized) return;
  // Must come before the settings are read: it fills OrvCommonConst, and enableDebug below depends
  // on DisableAllDebugLog from there.
  OrvCommon::Instance().Initialize();
  initialized = true;
  auto& engine = engine::Engine::current();
  TimeStart = engine.time().time();

  auto& store = engine.service<engine::KeyValueStore>();
  std::string key(engine::enumName(OrvFirebaseDataKey::OrvFirebaseUserActive));
  std::optional<UserActiveData> stored;
  // A missing key gives a fresh record silently, unreadable text gives one with a warning. Either
  // way userActiveData is set from here on, which countLaunch relies on.
  if (store.has(key)) {
    stored = UserActiveData::fromJson(store.getString(key));
    if (!stored)
      engine::console::warning(
          "OrvFirebase: the stored activity record is unreadable; "
          "counting from a fresh record");
  }
  userActiveData = std::make_shared<UserActiveData>(stored.value_or(UserActiveData{}));
  auto* loaded = engine.service<engine::Resources>().dataAsset<FirebaseSettings>(
      "FirebaseSettingsData", engine::Resources::IfAbsent::Quiet);  // defaults, silently
  firebaseSettings = loaded ? *loaded : FirebaseSettings{};

  enableFirebase = firebaseSettings->enableFirebase;
  enableRemoteConfig = firebaseSettings->enableRemoteConfig;
  enableAnalytics = firebaseSettings->enableAnalytics;
  enableFCM = firebaseSettings->enableFCM;
  // Set before countLaunch, whose log line it gates; the components below get the same value.
  enableDebug = !OrvCommonConst::DisableAllDebugLog && firebaseSettings->debugMode;

  countLaunch();

  auto& a = gameObject().addComponent<OrvAnalytics>();
  a.EnableAnalytics = firebaseSettings->enableAnalytics;
  a.EnableDebug = enableDebug;
  a.userActiveData = userActiveData;
  analytics = engine::Ref<OrvAnalytics>(a);
  auto& rc = gameObject().addComponent<OrvRemoteConfig>();
  rc.EnableRemoteConfig = firebaseSettings->enableRemoteConfig;
  rc.EnableDebug = enableDebug;
  remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  // The component is attached even when Adjust is disabled or has no token; only StartSdk is
  // withheld then.
  auto& adj = gameObject().addComponent<OrvAdjust>();
  adj.customAdjustEvents = firebaseSettings->CustomAdjustEvents;
  adj.EnableAdjust = firebaseSettings->enableAdjust;
  adj.enableDebug = enableDebug;
  if (adj.EnableAdjust) {
    if (firebaseSettings->adjustAppToken.empty())
      engine::console::warning(
          "OrvFirebase: the services settings give no attribution app token; Adjust is not "
          "started");
    else
      adj.StartSdk(firebaseSettings->adjustAppToken, firebaseSettings->adjustEnvironment);
  }
  adjust = engine::Ref<OrvAdjust>(adj);
  levelTracking = engine::Ref<OrvLevelTracking>(gameObject().addComponent<OrvLevelTracking>());

  // Has to follow the component references: with Firebase disabled the sequence goes straight to
  // remoteConfig, and a null reference there would skip its Initialize.
  startSequence(dependencySequence());
}

// Every launch adds a session, but a day is added only when today is later than the stored date.
// With 5 March stored, a launch on 5 March adds just a session, and one on 9 March adds one day,
// not four. An earlier date, as after the clock is set back, adds no day. The first launch leaves
// UserActiveDay as it was but sets both flags, which LogAnalyticsEventBase reads.
void OrvFirebase::countLaunch() {
  UserActiveData& d = *userActiveData;
  engine::DateTime today = engine::Engine::current().service<engine::Clock>().localNow().date();
  bool neverCounted = fields(d.LastActiveDateTime) == fields(engine::DateTime::minValue());
  d.UserActiveSession += 1;
  // The stored date is compared in today's zone, as the device reads it back.
  if (!neverCounted && fields(today) > fields(d.LastActiveDateTime.toOffset(today.offsetSeconds))) {
    d.UserActiveDay += 1;
    IsUserActiveDayChange = true;
  }
  if (neverCounted) {
    IsUserActiveDayChange = true;
    IsUserFirstOpen = true;
  }
  // Replaced only after the tests above, which need the previous date.
  d.LastActiveDateTime = today;
  LogDebug("[User Active] Session " + std::to_string(d.UserActiveSession) + ", Day " +
           std::to_string(d.UserActiveDay));
}

engine::Sequence OrvFirebase::dependencySequence() {
  if (enableFirebase) {
    LogDebugGameProces("Firebase", "Start");
    auto& app = engine::Engine::current().service<sdk::firebase::FirebaseApp>();
    // The callback holds a Ref and tests it, because the hub may be gone when the answer arrives.
    app.checkAndFixDependenciesAsync().continueWithOnMainThread(
        [self = engine::Ref<OrvFirebase>(this)](
            const sdk::firebase::Task<sdk::firebase::DependencyStatus>& task) {
          OrvFirebase* hub = self.get();
          if (!hub) return;
          // A check that ends without a status counts as not available.
          bool answered = task.isCompletedSuccessfully();
          hub->onDependencyStatus(
              answered ? task.result() : sdk::firebase::DependencyStatus::UnavailableOther,
              !answered);
        });
  } else {
    // No callback will come on this branch, so the flag is set here; otherwise the wait below
    // would not end.
    IsCheckDependencyFirebaseDone = true;
    HandleFirebaseInitialized(false);
  }

  co_await engine::until([this] { return IsCheckDependencyFirebaseDone; });

  if (IsFirebaseInitialized) {
    if (enableFCM) {
      LogDebugGameProces("Firebase Messaging", "Initialize done");
      auto& messaging = engine::Engine::current().service<sdk::firebase::Messaging>();
      messaging.subscribeTokenReceived(
          [self = engine::Ref<OrvFirebase>(this)](const sdk::firebase::TokenReceivedEventArgs&) {
            if (OrvFirebase* hub = self.get()) hub->LogDebug("Received Registration Token");
          });
      messaging.subscribeMessageReceived([self = engine::Ref<OrvFirebase>(this)](
                                             const sdk::firebase::MessageReceivedEventArgs& e) {
        if (OrvFirebase* hub = self.get())
          hub->LogDebug("Received a new message from: " + e.message.from);
      });
    }
    if (enableAnalytics) {
      LogDebugGameProces("Firebase Analytics", "Initializedone");
      if (OrvAnalytics* a = analytics.get()) a->LoadingStart();
    }
  } else if (OrvRemoteConfig* rc = remoteConfig.get()) {
    // Without Firebase the start-up does not reach InitializeRemote, so the fetch is marked done
    // here instead.
    rc->SetFetchDone();
  }
  // Reached with or without Firebase, once the check is settled.
  LogAnalyticsEventBase();
}

// Turns the check's answer into hub state. Only Available without a fault switches Firebase on; a
// faulted check arrives as UnavailableOther and gets a warning of its own.
void OrvFirebase::onDependencyStatus(sdk::firebase::DependencyStatus status, bool faulted) {
  if (status == sdk::firebase::DependencyStatus::Available && !faulted) {
    LogDebug("Firebase initialized success!");
    HandleFirebaseInitialized(true);
    if (OrvAnalytics* a = analytics.get()) a->IsFirebaseInitialized = IsFirebaseInitialized;
    if (OrvRemoteConfig* rc = remoteConfig.get()) {
      rc->IsFirebaseInitialized = IsFirebaseInitialized;
      rc->InitializeRemote();
    }
  } else {
    if (faulted)
      engine::console::warning(
          "OrvFirebase: the Firebase dependency check ended without a status; Firebase stays off");
    LogDebug(std::string("Could not resolve all Firebase dependencies: ") +
             sdk::firebase::dependencyStatusName(status));
    HandleFirebaseInitialized(false);
  }
  // Set last, so the waiting sequence goes on only after the components have received their flags
  // and InitializeRemote has been called.
  IsCheckDependencyFirebaseDone = true;
}

// Sets the hub's flag before raising the event, so listeners can read it. On success they run
// before the callers copy the flag to the analytics and remote configuration components. Remote
// configuration gets Initialize for either outcome, and InitializeRemote only afterwards from the
// success paths.
void OrvFirebase::HandleFirebaseInitialized(bool flag) {
  IsFirebaseInitialized = flag;
  OnFirebaseInitializedEvent.raise(flag);
  LogDebugGameProces("Firebase", std::string("Firebase Initialized: ") + (flag ? "True" : "False"));
  if (OrvRemoteConfig* rc = remoteConfig.get()) rc->Initialize();
}

// Repeats the success steps of onDependencyStatus by hand, which also releases the sequence if it
// is still waiting.
void OrvFirebase::DebugFetchDone() {
  LogDebug("Firebase Debug initialized success!");
  IsCheckDependencyFirebaseDone = true;
  HandleFirebaseInitialized(true);
  if (OrvAnalytics* a = analytics.get()) a->IsFirebaseInitialized = IsFirebaseInitialized;
  if (OrvRemoteConfig* rc = remoteConfig.get()) {
    rc->IsFirebaseInitialized = IsFirebaseInitialized;
    rc->InitializeRemote();
  }
}

// The flags from countLaunch choose the events: a first launch sends first-open, day and session,
// a later launch on the same day only the session one. The user-active event and the two
// properties follow in each case.
void OrvFirebase::LogAnalyticsEventBase() {
  OrvAnalytics* a = analytics.get();
  if (!a) return;
  if (IsUserFirstOpen) a->CampaignFirstOpen();
  if (IsUserActiveDayChange) a->CampaignDay();
  a->CampaignSession();
  a->GeneralUserActive();
  a->SetPropertyDay();
  a->SetPropertySession();
}

void OrvFirebase::SaveData() {
  // Before Initialize there is no record, so an early pause or quit leaves the stored one
  // untouched.
  if (!userActiveData) return;
  engine::Engine::current().service<engine::KeyValueStore>().setString(
      engine::enumName(OrvFirebaseDataKey::OrvFirebaseUserActive), userActiveData->toJson());
}

int OrvFirebase::GetSDKLevel() const {
  return engine::Engine::current().service<engine::Device>().androidSdkLevel();
}

void OrvFirebase::RequestNotificationPermissionsAndroid13() {
  OrvRemoteConfig* rc = remoteConfig.get();
  bool allowed = rc && rc->NotificationPermissionsAndroid;
  // Returning here for a missing component or a switched-off setting stores nothing, so a later
  // call can still ask.
  if (!allowed || OrvFirebaseData::requestPermissionAndroid13()) return;
  // Stored before the platform test: asked at most once per install on every platform.
  OrvFirebaseData::requestPermissionAndroid13(true);
  auto& device = engine::Engine::current().service<engine::Device>();
  // The runtime permission exists from SDK level 33 (Android 13): level 32 returns here, level 33
  // goes on to the request.
  if (!device.isAndroid() || GetSDKLevel() <= 32) return;
  if (OrvAnalytics* a = analytics.get()) a->LogEvent("permission_view");
  // The answer may outlive the hub; then the analytics event is dropped but the console line is
  // still written. An answer other than granted or denied leaves no trace.
  device.requestPermission(kNotificationPermission, [self = engine::Ref<OrvFirebase>(this)](
                                                        engine::PermissionAnswer answer) {
    OrvFirebase* hub = self.get();
    OrvAnalytics* a = hub ? hub->analytics.get() : nullptr;
    if (answer == engine::PermissionAnswer::Granted) {
      if (a) a->LogEvent("allow_access_click");
      engine::console::info(std::string(kNotificationPermission) +
                            " PermissionCallbacks_PermissionGranted ++");
    } else if (answer == engine::PermissionAnswer::Denied) {
      if (a) a->LogEvent("not_allow_click");
      engine::console::info(std::string(kNotificationPermission) +
                            " PermissionCallbacks_PermissionDenied ++");
    }
  });
}

void OrvFirebase::LogDebug(std::string_view msg) const {
  if (enableDebug) OrvDebugLog::LogDebug(msg);
}

void OrvFirebase::LogDebugGameProces(std::string_view logname, std::string_view msg) const {
  if (enableDebug) OrvDebugLog::LogDebugGameProces(logname, msg);
}

}  // namespace game

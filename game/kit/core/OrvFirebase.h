#pragma once
// The kit's services hub: one persistent object "OrvFirebase" whose start-up runs once
// per process: the common core, the activity record (sessions and active days), the
// service components, the Firebase dependency check, Cloud Messaging and the base
// events of the launch.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/core/FirebaseSettings.h"
#include "game/kit/core/UserActiveData.h"

namespace sdk::firebase {
enum class DependencyStatus;
}

namespace game {

class OrvAnalytics;
class OrvRemoteConfig;
class OrvAdjust;
class OrvLevelTracking;

class OrvFirebase : public engine::Component {
  ENGINE_TYPE(OrvFirebase, engine::Component)

 public:
  bool IsFirebaseInitialized = false;          // Firebase is usable in this process
  bool IsCheckDependencyFirebaseDone = false;  // the dependency check ended or was skipped
  bool enableDebug = false;
  bool enableFirebase = false;
  bool enableRemoteConfig = false;  // nothing consults it
  bool enableAnalytics = false;
  bool enableFCM = false;
  engine::Ref<OrvLevelTracking> levelTracking;
  engine::Ref<OrvAnalytics> analytics;
  engine::Ref<OrvRemoteConfig> remoteConfig;
  engine::Ref<OrvAdjust> adjust;
  std::shared_ptr<UserActiveData> userActiveData;  // shared with the analytics component
  std::optional<FirebaseSettings> firebaseSettings;
  bool IsUserActiveDayChange = false;              // a new active day, or the first launch
  bool IsUserFirstOpen = false;                    // the first launch of the install
  float TimeStart = 0;                             // game time at Initialize
  engine::Event<bool> OnFirebaseInitializedEvent;  // the dependency check's outcome
  engine::Event<> OnRemoteFetchDoneEvent;          // once, when remote configuration is done

  static inline engine::PerEngine<engine::Ref<OrvFirebase>> instance;
  static inline engine::PerEngine<bool> initialized{false};
  static inline engine::PerEngine<engine::Ref<engine::SceneObject>> go;

  // The hub, made on first use; kept across scene loads.
  static OrvFirebase& Instance();
  // The start-up; runs once per process.
  void Initialize();
  // The hub's components; null without a hub or before Initialize.
  static OrvAnalytics* Analytics() { return part(&OrvFirebase::analytics); }
  static OrvRemoteConfig* RemoteConfig() { return part(&OrvFirebase::remoteConfig); }
  static OrvAdjust* Adjust() { return part(&OrvFirebase::adjust); }
  static OrvLevelTracking* LevelTracking() { return part(&OrvFirebase::levelTracking); }
  // Asks once per install for the notification permission (Android 13 and later).
  void RequestNotificationPermissionsAndroid13();
  void SaveData();  // writes the activity record (committed with the store's next commit)
  void OnAppInactive() { SaveData(); }
  // Marks the check done as on an available status, without asking Firebase.
  void DebugFetchDone();
  int GetSDKLevel() const;  // the Android SDK level

  // The record is written when the application pauses (not when it resumes) and quits.
  void onApplicationPause(bool paused) override {
    if (paused) SaveData();
  }
  void onApplicationQuit() override { SaveData(); }

 private:
  template <class T>
  static T* part(engine::Ref<T> OrvFirebase::*field) {
    OrvFirebase* hub = instance.get().get();
    return hub ? (hub->*field).get() : nullptr;
  }
  void countLaunch();
  engine::Sequence dependencySequence();
  void onDependencyStatus(sdk::firebase::DependencyStatus status, bool faulted);
  void HandleFirebaseInitialized(bool flag);
  void LogAnalyticsEventBase();
  void LogDebug(std::string_view msg) const;
  void LogDebugGameProces(std::string_view logname, std::string_view msg) const;
};

}  // namespace game

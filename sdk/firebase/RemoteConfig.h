#pragma once
// Firebase Remote Config (engine.service<sdk::firebase::RemoteConfig>()): in-app
// defaults, fetched values from the simulated server, and the activated values the
// app reads. What each fetch answers is decided by the FirebaseSimulator.
//
// Every call changes the configuration in call order at once and answers through its
// task at step 1 of a later frame: set-up calls on the next frame, a fetch after the
// simulated latency (or the fetch time-out), an activation after the activation delay.
//
// Activated values are kept across launches as one JSON text (an object of key to
// text) under the key-value store key kStoreKey. Like every write to the store it
// reaches the file with the store's next commit (pause, quit), so a killed process
// keeps the values of the last commit. An unreadable stored text is dropped with one
// warning. Fetched values that were never activated, the fetch information and the
// throttle window last for the process only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"
#include "sdk/firebase/ConfigValue.h"
#include "sdk/firebase/Task.h"

namespace engine {
class Engine;
}

namespace sdk::firebase {

class FirebaseSimulator;

struct ConfigSettings {
  std::int64_t fetchTimeoutInMilliseconds = 60000;             // a fetch slower than this faults
  std::int64_t minimumFetchIntervalInMilliseconds = 43200000;  // 12 h; kept, see fetchAsync
};

enum class LastFetchStatus { Success, Failure, Pending };  // Pending: no fetch has ended yet
enum class FetchFailureReason { None, Throttled, Error };
const char* lastFetchStatusName(LastFetchStatus status);        // "Success", "Failure", "Pending"
const char* fetchFailureReasonName(FetchFailureReason reason);  // "None", "Throttled", "Error"

// Codes of a faulted fetch (a scripted failure carries its own code).
enum class FetchError { Failed = 1, Throttled = 2, TimedOut = 3 };

struct ConfigInfo {
  std::int64_t fetchTime = 0;  // UTC ms of the last successful fetch; 0 before the first
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::int64_t throttledEndTime = 0;  // UTC ms until which fetches are refused; 0: none
};

class RemoteConfig {
 public:
  static constexpr const char* kStoreKey = "sdk.firebase.remoteConfig.activated";

  explicit RemoteConfig(engine::Engine& engine);  // loads the activated values of earlier launches

  // Set-up
  // Replaces the in-app defaults with an object of key to bool, number or text (see
  // configText); a null value gives the key no default. Not an object: one warning, no change.
  Task<> setDefaultsAsync(const engine::Json& defaults);
  Task<> setConfigSettingsAsync(const ConfigSettings& settings);

  // Fetching
  // Asks the server unless a fetch succeeded less than `cacheExpirationMs` ago (then it
  // completes on the next frame with nothing new). While throttled, it faults with
  // FetchError::Throttled at once (next frame) without asking. Cancelled fetches leave
  // the fetch information as it was.
  Task<> fetchAsync(std::int64_t cacheExpirationMs);
  // Makes the last fetched values the active ones after the activation delay; the
  // result tells whether there were fetched values to activate.
  Task<bool> activateAsync();

  // Reading
  ConfigValue getValue(std::string_view key) const;  // active value, else default, else static
  const ConfigInfo& info() const { return info_; }

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  void persistActive();

  engine::Engine& engine_;
  FirebaseSimulator& sim_;
  ConfigSettings settings_;
  ConfigInfo info_;
  Values defaults_, fetched_, active_;
  bool fetchedPending_ = false;  // fetched values not yet activated
};

}  // namespace sdk::firebase

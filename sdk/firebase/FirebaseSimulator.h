#pragma once
// What the simulated Firebase answers, and the record of every Firebase call
// (engine.service<sdk::firebase::FirebaseSimulator>()). Deterministic: answers come
// from scripts and settings, never from the random source.
//
// Tests script the next answers; unscripted calls get the defaults. The program's
// defaults come from the "firebase" section of assets/sdk/simulation.json:
//   "dependencyStatus": "Available"     a DependencyStatus member name
//   "dependencyLatency": 0.5            real seconds
//   "remoteConfig": { "serverValues": "sdk/remote_config.json" (an assets path),
//                     "fetch": "Success" (a FetchOutcome member name), "fetchLatency": 1.0,
//                     "fetchErrorCode": 1, "fetchErrorMessage": "...",
//                     "activationDelay": 0.1, "throttleSeconds": 3600 }
//   "messaging": { "tokenLatency": 0.5, "messages": [{ "from": "...", "after": 30 }] }
// Without the file every default below applies and the server holds no values.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/json/JsonFwd.h"
#include "sdk/common/Recorder.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/RemoteConfig.h"

namespace engine {
class Engine;
}

namespace sdk::firebase {

enum class FetchOutcome {
  Success,    // the server's values arrive
  Failure,    // faults with the script's code and message; last status Failure, reason Error
  Throttled,  // faults with FetchError::Throttled; reason Throttled, with the end time
  Timeout,    // no answer: faults with FetchError::TimedOut at the settings' fetch time-out
  Cancelled,  // the task is cancelled; the fetch information stays as it was
};
const char* fetchOutcomeName(FetchOutcome outcome);  // the member name

struct DependencyScript {
  DependencyStatus status = DependencyStatus::Available;
  double latency = 0.5;  // real seconds
  bool fault = false;    // the check faults instead of answering a status
  int errorCode = 1;
  std::string errorMessage = "dependency check failed";
};

struct FetchScript {
  FetchOutcome outcome = FetchOutcome::Success;
  double latency =
      1.0;  // real seconds until the server answers; at or above the time-out it times out
  int errorCode = static_cast<int>(FetchError::Failed);  // Failure only
  std::string errorMessage = "fetch failed";             // Failure only
  std::int64_t throttledEndTime = 0;  // Throttled: UTC ms; 0 = now + the throttle seconds
};

class FirebaseSimulator {
 public:
  explicit FirebaseSimulator(engine::Engine& engine);

  // Dependency check
  void scriptDependency(DependencyScript next) { dependencies_.push_back(std::move(next)); }
  void setDefaultDependency(DependencyScript d) { defaultDependency_ = std::move(d); }

  // Remote Config server
  void setServerValues(const engine::Json& values);   // object of key to value; replaces all
  bool loadServerValues(std::string_view assetPath);  // false (one warning): unreadable
  void scriptFetch(FetchScript next) { fetches_.push_back(std::move(next)); }
  void setDefaultFetch(FetchScript f) { defaultFetch_ = std::move(f); }
  void setActivationDelay(double seconds) { activationDelay_ = seconds; }
  void setThrottleSeconds(double seconds) { throttleSeconds_ = seconds; }

  // Cloud Messaging
  void setMessagingToken(std::string token) {
    token_ = std::move(token);
  }  // "": from the device id
  void setTokenLatency(double seconds) { tokenLatency_ = seconds; }
  void scriptMessage(std::string from, double afterSeconds);  // arrives after that real time

  // Every Firebase call, as "firebase.<service>.<operation>"
  Recorder& recorder() { return recorder_; }

  // Read by the services
  DependencyScript nextDependency();
  FetchScript nextFetch();
  const std::map<std::string, std::string, std::less<>>& serverValues() const { return server_; }
  double activationDelay() const { return activationDelay_; }
  double throttleSeconds() const { return throttleSeconds_; }
  std::string messagingToken() const;
  double tokenLatency() const { return tokenLatency_; }

 private:
  void configure(const engine::Json& section);

  engine::Engine& engine_;
  Recorder recorder_{"firebase"};
  std::deque<DependencyScript> dependencies_;
  DependencyScript defaultDependency_;
  std::map<std::string, std::string, std::less<>> server_;
  std::deque<FetchScript> fetches_;
  FetchScript defaultFetch_;
  double activationDelay_ = 0.1;
  double throttleSeconds_ = 3600;
  std::string token_;
  double tokenLatency_ = 0.5;
};

}  // namespace sdk::firebase

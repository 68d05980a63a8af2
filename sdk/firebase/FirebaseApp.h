#pragma once
// The Firebase app (engine.service<sdk::firebase::FirebaseApp>()): the dependency
// check that must answer Available before the other Firebase services are used.
// The answer is decided by the FirebaseSimulator.
#include "sdk/firebase/Task.h"

namespace engine {
class Engine;
}

namespace sdk::firebase {

class FirebaseSimulator;

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* dependencyStatusName(DependencyStatus status);  // the member name, e.g. "Available"

class FirebaseApp {
 public:
  explicit FirebaseApp(engine::Engine& engine);

  // Checks (and would fix) the services Firebase needs; the status arrives after the
  // simulated latency. A faulted check reports UnavailableOther as its result.
  Task<DependencyStatus> checkAndFixDependenciesAsync();

 private:
  engine::Engine& engine_;
  FirebaseSimulator& sim_;
};

}  // namespace sdk::firebase

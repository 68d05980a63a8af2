/*
 * Answers the dependency check with a task that completes later on the main thread. The answer is
 * drawn from the simulator during the call, and only its delivery waits for the script's latency.
 */
#include "sdk/firebase/FirebaseApp.h"

#include "engine/core/Engine.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk::firebase {

const char* dependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer.
  return "UnavailableOther";
}

FirebaseApp::FirebaseApp(engine::Engine& engine)
    : engine_(engine), sim_(engine.service<FirebaseSimulator>()) {}

Task<DependencyStatus> FirebaseApp::checkAndFixDependenciesAsync() {
  sim_.recorder().record("app.checkAndFixDependenciesAsync");
  TaskSource<DependencyStatus> source(DependencyStatus::UnavailableOther);
  // Taking the script now ties scripted answers to the order of the calls, even if a later call
  // has a shorter latency and finishes first.
  DependencyScript script = sim_.nextDependency();
  // The closure holds its own copies of source and script, since both locals are gone when it
  // runs.
  engine_.mainThread().postAfter(script.latency, [source, script]() mutable {
    if (script.fault)
      source.setFault(script.errorCode, script.errorMessage);
    else
      source.setResult(script.status);
  });
  return source.task();
}

}  // namespace sdk::firebase

/*
 * Supplies the answers of the simulated services from one-shot scripts first and lasting defaults
 * second. Construction reads the settings section, which replaces defaults, may load the server
 * values and may schedule messages. The services then pull a dependency or fetch script per call,
 * while a due message is pushed into Messaging.
 */
#include "sdk/firebase/FirebaseSimulator.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "sdk/common/Simulation.h"
#include "sdk/firebase/Messaging.h"

namespace sdk::firebase {

namespace {

// A name from the settings is matched only against this table, so an outcome left out of it could
// not be chosen there and would fall back with a warning.
constexpr FetchOutcome kOutcomes[] = {FetchOutcome::Success, FetchOutcome::Failure,
                                      FetchOutcome::Throttled, FetchOutcome::Timeout,
                                      FetchOutcome::Cancelled};
constexpr DependencyStatus kStatuses[] = {DependencyStatus::Available,
                                          DependencyStatus::UnavailableDisabled,
                                          DependencyStatus::UnavailableInvalid,
                                          DependencyStatus::UnavailableMissing,
                                          DependencyStatus::UnavailablePermission,
                                          DependencyStatus::UnavailableUpdateRequired,
                                          DependencyStatus::UnavailableUpdating,
                                          DependencyStatus::UnavailableOther};

// The member of `all` named by the text at `key`; `fallback` (one warning) for another text.
template <class E, std::size_t N>
E byName(const engine::Json& section, std::string_view key, const E (&all)[N], E fallback,
         const char* (*name)(E)) {
  // A missing key gives the fallback silently, while an unknown text also warns. The comparison is
  // exact: "success" does not match "Success".
  const engine::Json* v = engine::member(section, key);
  if (!v) return fallback;
  std::string text = engine::asString(v);
  for (E e : all)
    if (text == name(e)) return e;
  engine::console::warning("sdk: simulation.json firebase." + std::string(key) + ": unknown \"" +
                           text + "\", using " + name(fallback));
  return fallback;
}

}  // namespace

const char* fetchOutcomeName(FetchOutcome outcome) {
  switch (outcome) {
    case FetchOutcome::Success:
      return "Success";
    case FetchOutcome::Failure:
      return "Failure";
    case FetchOutcome::Throttled:
      return "Throttled";
    case FetchOutcome::Timeout:
      return "Timeout";
    case FetchOutcome::Cancelled:
      return "Cancelled";
  }
  return "Success";
}

FirebaseSimulator::FirebaseSimulator(engine::Engine& engine) : engine_(engine) {
  configure(simulationSection("firebase"));
}

void FirebaseSimulator::configure(const engine::Json& s) {
  // Each read passes the current member as its fallback, so a key that is absent leaves the
  // default in force.
  defaultDependency_.status =
      byName(s, "dependencyStatus", kStatuses, defaultDependency_.status, dependencyStatusName);
  defaultDependency_.latency = engine::asFloat(engine::member(s, "dependencyLatency"),
                                               static_cast<float>(defaultDependency_.latency));

  // An empty object stands in for an absent subsection, letting the reads below run
  // unconditionally and end in their fallbacks. It is static so that the references bound to it
  // need no copy.
  static const engine::Json none = engine::Json::object();
  const engine::Json* rc = engine::member(s, "remoteConfig");
  const engine::Json& r = rc ? *rc : none;
  if (const engine::Json* file = engine::member(r, "serverValues"))
    loadServerValues(engine::asString(file));
  defaultFetch_.outcome = byName(r, "fetch", kOutcomes, defaultFetch_.outcome, fetchOutcomeName);
  defaultFetch_.latency =
      engine::asFloat(engine::member(r, "fetchLatency"), static_cast<float>(defaultFetch_.latency));
  defaultFetch_.errorCode =
      engine::asInt(engine::member(r, "fetchErrorCode"), defaultFetch_.errorCode);
  defaultFetch_.errorMessage =
      engine::asString(engine::member(r, "fetchErrorMessage"), defaultFetch_.errorMessage);
  // The fallback is narrowed to float on its way through, so with no key the 0.1 default comes
  // back as roughly 0.1000000015.
  activationDelay_ =
      engine::asFloat(engine::member(r, "activationDelay"), static_cast<float>(activationDelay_));
  throttleSeconds_ =
      engine::asFloat(engine::member(r, "throttleSeconds"), static_cast<float>(throttleSeconds_));

  const engine::Json* m = engine::member(s, "messaging");
  const engine::Json& msg = m ? *m : none;
  tokenLatency_ =
      engine::asFloat(engine::member(msg, "tokenLatency"), static_cast<float>(tokenLatency_));
  // The delays count from this moment, during construction, and not from the first subscription. A
  // message that falls due before anyone listens waits in Messaging's queue.
  if (const engine::Json* list = engine::member(msg, "messages"); list && list->is_array())
    for (const auto& item : *list)
      scriptMessage(engine::asString(engine::member(item, "from")),
                    engine::asFloat(engine::member(item, "after")));
}

void FirebaseSimulator::setServerValues(const engine::Json& values) {
  // Clearing comes before the type check, so a value that is not an object leaves the server
  // empty, not with its former values.
  server_.clear();
  if (!values.is_object()) {
    engine::console::warning("sdk: remote config server values must be a JSON object");
    return;
  }
  // Null entries are skipped, because configText gives none for them: {"a":1,"b":null} stores only
  // "a" with the text "1".
  for (const auto& [key, value] : values.items())
    if (auto text = configText(value)) server_[key] = *text;
}

bool FirebaseSimulator::loadServerValues(std::string_view assetPath) {
  auto text = engine_.service<engine::Resources>().loadText(assetPath);
  std::optional<engine::Json> doc;
  if (text) doc = engine::parseJson(*text, assetPath);
  // Returning here, before setServerValues, keeps the values already held when the text is
  // missing, does not parse or is not an object.
  if (!doc || !doc->is_object()) {
    engine::console::warning("sdk: remote config server values not loaded from " +
                             std::string(assetPath));
    return false;
  }
  setServerValues(*doc);
  return true;
}

void FirebaseSimulator::scriptMessage(std::string from, double afterSeconds) {
  // Messaging is looked up only when the message is due. Its constructor asks for this simulator,
  // which may still be under construction when configure calls this method.
  engine_.mainThread().postAfter(afterSeconds, [this, from = std::move(from)] {
    engine_.service<Messaging>().arrive(FirebaseMessage{from});
  });
}

DependencyScript FirebaseSimulator::nextDependency() {
  // Scripts are used up in the order they were added; the default is copied out and never
  // consumed.
  if (dependencies_.empty()) return defaultDependency_;
  DependencyScript next = std::move(dependencies_.front());
  dependencies_.pop_front();
  return next;
}

FetchScript FirebaseSimulator::nextFetch() {
  // With two scripted fetches, the first two calls get them in order and the third gets
  // defaultFetch_.
  if (fetches_.empty()) return defaultFetch_;
  FetchScript next = std::move(fetches_.front());
  fetches_.pop_front();
  return next;
}

std::string FirebaseSimulator::messagingToken() const {
  // A token that was set wins. Otherwise it derives from the device id, so it stays the same
  // between calls while the id does: "abc" gives "sim-fcm-abc", and an empty id gives
  // "sim-fcm-device".
  if (!token_.empty()) return token_;
  const std::string& id = engine_.service<engine::Device>().secureId();
  return "sim-fcm-" + (id.empty() ? std::string("device") : id);
}

}  // namespace sdk::firebase

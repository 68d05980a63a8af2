/*
 * Holds three maps of text values: in-app defaults, the last fetched values and the active ones. A
 * successful fetch fills the fetched map and marks it pending; activation copies it over the
 * active map and writes that to the key-value store, from which the constructor reads it back.
 * Reads look at active values first, then defaults, so a fetch alone changes nothing the app sees.
 * Calls that answer later return a task at once and end it from a main-thread post, whose closure
 * holds a copy of the source that shares the task's state.
 */
#include "sdk/firebase/RemoteConfig.h"

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/platform/Clock.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk::firebase {

const char* lastFetchStatusName(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  // Reached only by a value that matches no enumerator, such as one cast from an integer.
  return "Pending";
}

const char* fetchFailureReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None:
      return "None";
    case FetchFailureReason::Throttled:
      return "Throttled";
    case FetchFailureReason::Error:
      return "Error";
  }
  return "None";
}

RemoteConfig::RemoteConfig(engine::Engine& engine)
    : engine_(engine), sim_(engine.service<FirebaseSimulator>()) {
  auto& store = engine.service<engine::KeyValueStore>();
  if (!store.has(kStoreKey)) return;
  auto doc = engine::parseJson(store.getString(kStoreKey), kStoreKey);  // a bad text logs itself
  // Warns only about text that parsed to something other than an object, since text that does not
  // parse has already logged its own line.
  if (doc && !doc->is_object())
    engine::console::warning(std::string("sdk: firebase remote config: ") + kStoreKey +
                             " is not an object; activated values dropped");
  if (!doc || !doc->is_object()) return;
  // Members that are not text are skipped one by one; the rest still load.
  for (const auto& [key, value] : doc->items())
    if (value.is_string()) active_[key] = value.get<std::string>();
}

Task<> RemoteConfig::setDefaultsAsync(const engine::Json& defaults) {
  sim_.recorder().record("remoteConfig.setDefaultsAsync", {{"defaults", defaults}});
  TaskSource<> source;
  if (defaults.is_object()) {
    // Defaults are replaced, not merged: a key missing from the new object loses its old default.
    // This happens inside the call, so getValue() sees the new set before the task ends.
    defaults_.clear();
    for (const auto& [key, value] : defaults.items())
      if (auto text = configText(value)) defaults_[key] = *text;
    engine_.mainThread().post([source]() mutable { source.setResult(); });
  } else {
    engine::console::warning("sdk: firebase remote config: defaults must be a JSON object");
    engine_.mainThread().post([source]() mutable {
      source.setFault(static_cast<int>(FetchError::Failed), "defaults must be a JSON object");
    });
  }
  return source.task();
}

Task<> RemoteConfig::setConfigSettingsAsync(const ConfigSettings& settings) {
  sim_.recorder().record(
      "remoteConfig.setConfigSettingsAsync",
      {{"fetchTimeoutInMilliseconds", settings.fetchTimeoutInMilliseconds},
       {"minimumFetchIntervalInMilliseconds", settings.minimumFetchIntervalInMilliseconds}});
  settings_ = settings;
  TaskSource<> source;
  engine_.mainThread().post([source]() mutable { source.setResult(); });
  return source.task();
}

Task<> RemoteConfig::fetchAsync(std::int64_t cacheExpirationMs) {
  sim_.recorder().record("remoteConfig.fetchAsync", {{"cacheExpirationMs", cacheExpirationMs}});
  TaskSource<> source;
  std::int64_t now = engine_.service<engine::Clock>().unixMilliseconds();
  // The throttle test comes before the cache test, so a throttled call faults even when the last
  // fetch is still fresh. At exactly throttledEndTime fetching is allowed again.
  if (info_.throttledEndTime > now) {
    engine_.mainThread().post([this, source]() mutable {
      info_.lastFetchStatus = LastFetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
      source.setFault(static_cast<int>(FetchError::Throttled),
                      "fetch throttled until " + std::to_string(info_.throttledEndTime));
    });
    return source.task();
  }
  // An expiration of 0 or less skips the cache, and so does a fetchTime of 0. With fetchTime
  // 1000000 and an expiration of 60000, a call at 1059999 ends with nothing new, while one at
  // 1060000 asks the server.
  if (cacheExpirationMs > 0 && info_.fetchTime > 0 && now - info_.fetchTime < cacheExpirationMs) {
    engine_.mainThread().post([source]() mutable { source.setResult(); });
    return source.task();
  }

  // Asked for only past both early exits, so a throttled or cached call does not request an
  // outcome.
  FetchScript script = sim_.nextFetch();
  double timeout = static_cast<double>(settings_.fetchTimeoutInMilliseconds) / 1000.0;
  // The race is settled here, at call time. A limit of 60000 ms is 60.0 s: a latency of 59.9
  // delivers its outcome, one of 60.0 already counts as timed out.
  if (script.outcome == FetchOutcome::Timeout || script.latency >= timeout) {
    // The limit is captured by value, so the message names the one this fetch began with even if
    // the settings change meanwhile.
    engine_.mainThread().postAfter(
        timeout, [this, source, ms = settings_.fetchTimeoutInMilliseconds]() mutable {
          info_.lastFetchStatus = LastFetchStatus::Failure;
          info_.lastFetchFailureReason = FetchFailureReason::Error;
          source.setFault(static_cast<int>(FetchError::TimedOut),
                          "fetch timed out after " + std::to_string(ms) + " ms");
        });
    return source.task();
  }
  engine_.mainThread().postAfter(script.latency, [this, source, script]() mutable {
    std::int64_t at = engine_.service<engine::Clock>().unixMilliseconds();
    switch (script.outcome) {
      case FetchOutcome::Success:
        fetched_ = sim_.serverValues();
        fetchedPending_ = true;
        // The time of the answer, not of the request, so the cache age leaves out the latency.
        info_.fetchTime = at;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        source.setResult();
        break;
      case FetchOutcome::Failure:
        // fetchTime, fetched_ and fetchedPending_ stay as they were, so values from an earlier
        // fetch can still be activated.
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        source.setFault(script.errorCode, script.errorMessage);
        break;
      case FetchOutcome::Throttled:
        // A scripted end time above 0 wins. Otherwise the window starts now: at 1000000 with 30
        // throttle seconds it ends at 1030000.
        info_.throttledEndTime =
            script.throttledEndTime > 0
                ? script.throttledEndTime
                : at + static_cast<std::int64_t>(sim_.throttleSeconds() * 1000.0);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        source.setFault(static_cast<int>(FetchError::Throttled),
                        "fetch throttled until " + std::to_string(info_.throttledEndTime));
        break;
      case FetchOutcome::Cancelled:
      case FetchOutcome::Timeout:  // handled above
        source.setCanceled();
        break;
    }
  });
  return source.task();
}

Task<bool> RemoteConfig::activateAsync() {
  sim_.recorder().record("remoteConfig.activateAsync");
  TaskSource<bool> source(false);
  engine_.mainThread().postAfter(sim_.activationDelay(), [this, source]() mutable {
    // Tested after the delay, so a fetch that succeeds during it is activated too. Of two
    // activations after one fetch, the second gives false.
    if (!fetchedPending_) {
      source.setResult(false);
      return;
    }
    active_ = fetched_;
    fetchedPending_ = false;
    persistActive();
    source.setResult(true);
  });
  return source.task();
}

ConfigValue RemoteConfig::getValue(std::string_view key) const {
  // An active value hides the default of the same key, even when its text is empty.
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
  if (auto it = defaults_.find(key); it != defaults_.end())
    return {it->second, ValueSource::Default};
  return {};
}

void RemoteConfig::persistActive() {
  // Writes the whole active map each time, so keys the server no longer sends also leave the
  // store.
  engine::Json doc = engine::Json::object();
  for (const auto& [key, value] : active_) doc[key] = value;
  engine_.service<engine::KeyValueStore>().setString(kStoreKey, engine::dump(doc));
}

}  // namespace sdk::firebase

#include "game/monetisation/AdsController.h"

#include <utility>

#include "engine/core/Console.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/FirebaseAnalytist.h"

namespace game {
namespace {

// The kit's component, or none with one line naming the key that falls back.
const OrvRemoteConfig* remoteConfig(KeyRemoteConfig key) {
  const OrvRemoteConfig* rc = OrvRemoteConfig::Instance();
  if (!rc)
    engine::console::warning("AdsController: no remote configuration; " +
                             std::string(engine::enumName(key)) + " reads its default");
  return rc;
}

// The read's value, or the caller's default when it failed. A text the kit holds but
// cannot convert is outside input gone wrong, so it is named; a read before the kit has
// its list is ordinary during start-up.
template <class T>
T orDefault(const CustomRead<T>& read, KeyRemoteConfig key, T defaultValue, const char* kind) {
  if (read.error == CustomReadError::NotConverted)
    engine::console::warning("AdsController: remote " + std::string(engine::enumName(key)) +
                             " is not " + kind + "; the default is used");
  return read.ok() ? read.value : defaultValue;
}

}  // namespace

void AdsController::logEvent(std::string_view eventKey) {
  logEvent(eventKey, {});
}

void AdsController::logEvent(LogEventKey eventKey) {
  logEvent(engine::enumName(eventKey), {});
}

void AdsController::logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking) {
  logEvent(engine::enumName(eventKey), std::move(parameterTracking));
}

void AdsController::logEvent(std::string_view eventKey,
                             std::vector<ParameterEvent> parameterTracking) {
  if (eventKey.empty()) {
    engine::console::warning("AdsController: an event without a name is not sent");
    return;
  }
  startSequence(sendEvent(std::string(eventKey), std::move(parameterTracking)));
}

engine::Sequence AdsController::sendEvent(std::string eventKey,
                                          std::vector<ParameterEvent> parameterTracking) {
  co_await engine::physicsStep();
  co_await engine::seconds(0.15);
  // Without a relay the event is dropped, as any failure to send is.
  if (FirebaseAnalytist* analytist = FirebaseAnalytist::instance->get())
    analytist->logEvent(eventKey, parameterTracking);
}

std::int32_t AdsController::getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                            std::int32_t defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(keyRemoteConfig);
  if (!rc) return defaultValue;
  return orDefault(rc->GetIntCustomConfig(engine::enumName(keyRemoteConfig)), keyRemoteConfig,
                   defaultValue, "an integer");
}

bool AdsController::remoteBool(KeyRemoteConfig key, bool defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(key);
  if (!rc) return defaultValue;
  return orDefault(rc->GetBoolCustomConfig(engine::enumName(key)), key, defaultValue,
                   "true or false");
}

std::optional<std::string> AdsController::getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                                          std::string_view defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(keyRemoteConfig);
  if (!rc) return std::string(defaultValue);
  auto read = rc->GetStringCustomConfig(engine::enumName(keyRemoteConfig));
  return read.ok() ? read.value : std::string(defaultValue);
}

std::optional<engine::Json> AdsController::remoteJson(KeyRemoteConfig key,
                                                      const engine::Json& defaultValue) const {
  const OrvRemoteConfig* rc = remoteConfig(key);
  if (!rc) return defaultValue;
  auto read = rc->GetStringCustomConfig(engine::enumName(key));
  if (!read.ok()) return defaultValue;
  if (!read.value || read.value->empty()) return std::nullopt;
  // A text that does not parse is named by the parser.
  if (auto document = engine::parseJson(
          *read.value, "AdsController remote " + std::string(engine::enumName(key))))
    return document;
  return defaultValue;
}

void AdsController::awake() {
  if (!instance->valid()) instance = engine::Ref<AdsController>(this);
}

}  // namespace game

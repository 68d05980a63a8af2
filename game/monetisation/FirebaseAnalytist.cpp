/*
 * Sends game events and user properties to Firebase, and does nothing outward until the services
 * hub reports it ready. Events with a parameter list are first turned into text by textParameters,
 * which can reject the whole event. User properties go through a sequence that waits, works out
 * the new count, compares it with the saved one and then calls UserPropertyData.
 */
#include "game/monetisation/FirebaseAnalytist.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/persistence/SaveGame.h"
#include "sdk/firebase/Analytics.h"

namespace game {
namespace {

// Firebase is usable: the services hub exists and its dependency check passed.
bool firebaseReady() {
  OrvFirebase* hub = OrvFirebase::instance->get();
  return hub && hub->IsFirebaseInitialized;
}

// The hub's analytics component while Firebase is usable.
OrvAnalytics* readyAnalytics() {
  // Null tells the logEvent overloads to drop the event; nothing is kept for a later try.
  return firebaseReady() ? OrvFirebase::Analytics() : nullptr;
}

}  // namespace

// The type flags are tested in a fixed order, int, float, string, bool, and the first one set
// decides the text. An empty list is a valid result and is still sent; nullopt alone means the
// event must not go out.
std::optional<OrvAnalytics::TextParams> FirebaseAnalytist::textParameters(
    std::string_view nameEvent, const std::vector<ParameterEvent>& parameterTracking) {
  OrvAnalytics::TextParams params;
  for (const ParameterEvent& p : parameterTracking) {
    std::string text;
    if (p.is_int_value)
      text = std::to_string(p.int_value);
    else if (p.is_float_value)
      text = engine::formatFloat(p.float_value);
    else if (p.is_string_value)
      text = p.string_value;
    else if (p.is_bool_value)
      text = p.bool_value ? "True" : "False";
    else
      continue;  // vectors and transforms do not go out
    // Skipped kinds never reach this test, so a vector that shares its key with a number does not
    // count as a repeat.
    bool repeated = std::any_of(params.begin(), params.end(),
                                [&](const auto& entry) { return entry.first == p.key; });
    if (repeated) {
      engine::console::warning("FirebaseAnalytist: " + std::string(nameEvent) +
                               " has the parameter \"" + p.key + "\" twice; the event is dropped");
      return std::nullopt;
    }
    params.emplace_back(p.key, std::move(text));
  }
  return params;
}

void FirebaseAnalytist::logEvent(std::string_view nameEvent,
                                 const std::vector<ParameterEvent>& parameterTracking) {
  // Done before the readiness test, so a repeated parameter is reported even while Firebase is not
  // usable.
  auto params = textParameters(nameEvent, parameterTracking);
  if (!params) return;
  if (OrvAnalytics* analytics = readyAnalytics()) analytics->LogEvent(nameEvent, *params);
}

void FirebaseAnalytist::logEvent(std::string_view nameEvent) {
  if (OrvAnalytics* analytics = readyAnalytics()) analytics->LogEvent(nameEvent);
}

void FirebaseAnalytist::logEvent(std::string_view nameEvent, std::string_view parameterName,
                                 std::int32_t value) {
  if (OrvAnalytics* analytics = readyAnalytics())
    analytics->LogEvent(nameEvent, parameterName, value);
}

void FirebaseAnalytist::SetUserProperty(UserProperty properties, std::int32_t value,
                                        float timeDelay, std::string valueStart,
                                        std::int32_t offsetValue, std::int32_t offsetStart,
                                        bool isReplaceValue) {
  // Avoids starting a sequence for nothing. Readiness is tested again inside it and once more in
  // UserPropertyData, since it may change during the delay.
  if (!firebaseReady()) return;
  startSequence(userProperty(properties, value, timeDelay, std::move(valueStart), offsetValue,
                             offsetStart, isReplaceValue));
}

engine::Sequence FirebaseAnalytist::userProperty(UserProperty properties, std::int32_t value,
                                                 float timeDelay, std::string valueStart,
                                                 std::int32_t offsetValue, std::int32_t offsetStart,
                                                 bool isReplaceValue) {
  if (!firebaseReady()) {
    co_await engine::physicsStep();
    co_return;
  }
  if (timeDelay > 0) co_await engine::seconds(timeDelay);
  std::string name(engine::enumName(properties));
  // Each property has its own saved number under this key, apart from the name sent to Firebase.
  std::string member = "UserProperty_" + name;
  // Counts never wrap: the product and sum stop at the int32 range.
  std::int32_t next = engine::saturateToInt32(
      engine::saturatingAdd(std::int64_t{offsetStart}, std::int64_t{value} * offsetValue));
  if (SaveGame* save = SaveGame::instance->get()) {
    // With offsetStart 10, value 3 and offsetValue 5, next is 25. A saved 24 is raised and sent,
    // while a saved 25 or more stays as it is unless isReplaceValue is set.
    if (isReplaceValue || save->getValueNode(member, 0) < next) {
      // Passing true overwrites the saved number; next is already the full count and must not be
      // added to it.
      save->setValueNode(member, next, true);
      // up_mode sends valueStart alone, while its number is still saved. For the others the number
      // is joined on: "lv" and 25 give "lv25".
      std::string text =
          properties == UserProperty::up_mode ? valueStart : valueStart + std::to_string(next);
      UserPropertyData(name, text);
    }
  } else {
    engine::console::warning("FirebaseAnalytist: no save store; " + name + " is not set");
  }
  co_await engine::physicsStep();
}

void FirebaseAnalytist::UserPropertyData(std::string_view properties, std::string_view value) {
  // Direct callers skip the sequence and its comparison with the saved count, so this method needs
  // its own readiness test.
  if (!firebaseReady()) return;
  engine::Engine::current().service<sdk::firebase::Analytics>().setUserProperty(properties, value);
  engine::console::info("SetUserProperty:  " + std::string(properties) + "  " + std::string(value));
}

void FirebaseAnalytist::awake() {
  if (!instance->valid()) instance = engine::Ref<FirebaseAnalytist>(this);
}

}  // namespace game

/*
 * Checks analytics events and user properties against naming and length limits and writes the
 * accepted ones out as JSON records. The logEvent overloads for a single parameter end in the one
 * taking a vector, which records the raw call, drops a bad event whole or its bad parameters
 * singly, and passes the rest to send(). A breach gives a console warning, once per code and name,
 * and an error record or extra error parameters in the output. The collection switch is tested in
 * send(), so recording and warnings go on while it is off.
 */
#include "sdk/firebase/Analytics.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk::firebase {

namespace {

// The type is written beside the value so that a reader can tell a long from a double. The last
// branch relies on double being the one alternative left; std::get would throw for another.
engine::Json paramJson(const Parameter& p) {
  engine::Json j = {{"name", p.name}};
  if (const auto* s = std::get_if<std::string>(&p.value)) {
    j["type"] = "string";
    j["value"] = *s;
  } else if (const auto* l = std::get_if<std::int64_t>(&p.value)) {
    j["type"] = "long";
    j["value"] = *l;
  } else {
    j["type"] = "double";
    j["value"] = std::get<double>(p.value);
  }
  return j;
}

// Upper limits, all inclusive: a 40-character event name passes and one of 41 is refused. The
// warning texts below repeat 100, 25 and 36 as words, so change them together.
constexpr std::size_t kNameLength = 40;
constexpr std::size_t kPropertyNameLength = 24;
constexpr std::size_t kTextLength = 100;
constexpr std::size_t kPropertyValueLength = 36;
constexpr std::size_t kParameterCount = 25;

// These numbers go into the output as "firebase_error", so renumbering changes the records. None
// may be 0, which logEvent uses for "no breach yet".
enum Error {
  kBadEventName = 2,
  kBadParameterName = 3,
  kLongValue = 4,
  kTooManyParameters = 5,
  kBadPropertyName = 6,
  kLongPropertyValue = 7,
  kReservedEventName = 13,
  kReservedParameterName = 14,
  kReservedPropertyName = 15,
};

// Event names the service keeps for its own events.
constexpr std::string_view kReservedEvents[] = {
    "ad_activeview",
    "ad_click",
    "ad_exposure",
    "ad_query",
    "ad_reward",
    "adunit_exposure",
    "app_background",
    "app_clear_data",
    "app_exception",
    "app_remove",
    "app_store_refund",
    "app_store_subscription_cancel",
    "app_store_subscription_convert",
    "app_store_subscription_renew",
    "app_update",
    "app_upgrade",
    "dynamic_link_app_open",
    "dynamic_link_app_update",
    "dynamic_link_first_open",
    "error",
    "first_open",
    "first_visit",
    "in_app_purchase",
    "notification_dismiss",
    "notification_foreground",
    "notification_open",
    "notification_receive",
    "os_update",
    "session_start",
    "session_start_with_rollout",
    "user_engagement",
};

// User property names the service keeps for its own properties.
constexpr std::string_view kReservedProperties[] = {
    "first_open_time", "first_visit_time",         "last_deep_link_referrer",
    "user_id",         "first_open_after_install",
};

bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Letters, digits and underscores, starting with a letter, up to maxLength.
bool validName(std::string_view name, std::size_t maxLength) {
  // The empty test must come first, since name[0] is read last. Counting bytes is enough here: a
  // name with a non-ASCII byte fails the loop below anyway.
  if (name.empty() || name.size() > maxLength || !isLetter(name[0])) return false;
  for (char c : name)
    if (!isLetter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

bool reservedPrefix(std::string_view name) {
  // substr stops at the end of a shorter name, so "ga" is compared whole and does not match "ga_".
  // The comparison is case-sensitive.
  for (std::string_view prefix : {"firebase_", "google_", "ga_"})
    if (name.substr(0, prefix.size()) == prefix) return true;
  return false;
}

// N is deduced from the array, so the event and property lists can differ in length.
template <std::size_t N>
bool reservedName(std::string_view name, const std::string_view (&names)[N]) {
  return reservedPrefix(name) ||
         std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Lengths count characters (UTF-8 code points), not bytes.
bool continuation(char c) {
  // The bytes of "é" are C3 A9: C3 masks to C0 and is counted, A9 masks to 80 and is not, which
  // makes one character.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !continuation(c); }));
}

std::string firstCharacters(std::string_view text, std::size_t n) {
  std::size_t end = 0, seen = 0;
  // After n characters the loop still takes continuation bytes, so a code point is not cut in
  // half. For "éa" and n = 1 it takes both bytes of "é" and stops at "a".
  while (end < text.size() && (seen < n || continuation(text[end])))
    if (!continuation(text[end++])) ++seen;
  return std::string(text.substr(0, end));
}

// The parameters that carry an error: its code and, except for too many parameters,
// the offending name.
void appendError(engine::Json& params, int code, std::string_view name) {
  params.push_back(paramJson({"firebase_error", code}));
  if (code != kTooManyParameters)
    params.push_back(paramJson({"firebase_error_value", firstCharacters(name, kTextLength)}));
}

}  // namespace

Analytics::Analytics(engine::Engine& engine) : sim_(engine.service<FirebaseSimulator>()) {}

void Analytics::logEvent(std::string_view name) {
  logEvent(name, std::vector<Parameter>{});
}

void Analytics::logEvent(std::string_view name, std::string_view param, std::string_view value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

void Analytics::logEvent(std::string_view name, std::string_view param, const char* value) {
  // Building a string_view from a null pointer is undefined, so null is logged as empty text.
  logEvent(name, param, std::string_view(value ? value : ""));
}

void Analytics::logEvent(std::string_view name, std::string_view param, std::int64_t value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

// Without this overload an int argument would be ambiguous between the std::int64_t and double
// ones.
void Analytics::logEvent(std::string_view name, std::string_view param, int value) {
  logEvent(name, param, std::int64_t{value});
}

void Analytics::logEvent(std::string_view name, std::string_view param, double value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

void Analytics::logEvent(std::string_view name, const std::vector<Parameter>& params) {
  engine::Json list = engine::Json::array();
  for (const auto& p : params) list.push_back(paramJson(p));
  // Recorded before any check, so the call record shows what the caller passed, including parts
  // dropped below.
  sim_.recorder().record("analytics.logEvent", {{"event", name}, {"params", list}});
  if (!validName(name, kNameLength)) {
    warnOnce(kBadEventName, name, "is not a valid event name; the event is dropped");
    sendError(kBadEventName, name);
    return;
  }
  if (reservedName(name, kReservedEvents)) {
    warnOnce(kReservedEventName, name, "is a reserved event name; the event is dropped");
    sendError(kReservedEventName, name);
    return;
  }
  engine::Json kept = engine::Json::array();
  int breach = 0;
  std::string offending;
  // Each drop may warn, but only the first is reported in the event, since one event carries one
  // error code.
  auto drop = [&](int code, const std::string& param, const char* what) {
    warnOnce(code, param, what);
    if (breach == 0) breach = code, offending = param;
  };
  // The order of the tests decides which code is reported: a parameter with both a bad name and a
  // long value counts as a bad name. The count comes last, so dropped parameters take no place: of
  // 30 with 5 invalid, the other 25 are all kept. Parameters past the limit share the event's name
  // as warning key and so warn once.
  for (std::size_t i = 0; i < params.size(); ++i) {
    const Parameter& p = params[i];
    const auto* text = std::get_if<std::string>(&p.value);
    if (!validName(p.name, kNameLength))
      drop(kBadParameterName, p.name, "is not a valid parameter name; the parameter is dropped");
    else if (reservedPrefix(p.name))
      drop(kReservedParameterName, p.name,
           "is a reserved parameter name; the parameter is dropped");
    else if (text && characters(*text) > kTextLength)
      drop(kLongValue, p.name, "has a value over 100 characters; the parameter is dropped");
    else if (kept.size() == kParameterCount)
      drop(kTooManyParameters, std::string(name),
           "has more than 25 parameters; the rest are dropped");
    else
      kept.push_back(list[i]);
  }
  // Added after the count test, so a sent event can hold 25 parameters plus these two.
  if (breach) appendError(kept, breach, offending);
  send({{"event", name}, {"params", std::move(kept)}});
}

void Analytics::setUserProperty(std::string_view name, std::string_view value) {
  engine::Json record = {{"userProperty", name}, {"value", value}};
  sim_.recorder().record("analytics.setUserProperty", record);
  // The chain stops at the first failure, so a refused property produces one error record and is
  // not sent itself.
  if (!validName(name, kPropertyNameLength)) {
    warnOnce(kBadPropertyName, name, "is not a valid user property name; it is dropped");
    sendError(kBadPropertyName, name);
  } else if (reservedName(name, kReservedProperties)) {
    warnOnce(kReservedPropertyName, name, "is a reserved user property name; it is dropped");
    sendError(kReservedPropertyName, name);
  } else if (characters(value) > kPropertyValueLength) {
    warnOnce(kLongPropertyValue, name,
             "has a value over 36 characters; the user property is dropped");
    sendError(kLongPropertyValue, name);
  } else {
    send(std::move(record));
  }
}

// Goes straight to send(): logEvent would refuse "firebase_error" for its reserved prefix and
// would also record a call the program never made.
void Analytics::sendError(int code, std::string_view name) {
  engine::Json params = engine::Json::array();
  appendError(params, code, name);
  send({{"event", "firebase_error"}, {"params", std::move(params)}});
}

void Analytics::warnOnce(int code, std::string_view name, const char* what) {
  // The code is part of the key, so one name can still warn about a different fault. insert()
  // reports false for a pair already seen.
  if (!warned_.insert(std::to_string(code) + ":" + std::string(name)).second) return;
  engine::console::warning("firebase analytics: \"" + std::string(name) + "\" " + what +
                           " (error " + std::to_string(code) + ")");
}

void Analytics::setAnalyticsCollectionEnabled(bool enabled) {
  sim_.recorder().record("analytics.setAnalyticsCollectionEnabled", {{"enabled", enabled}});
  collection_ = enabled;
}

void Analytics::send(engine::Json record) {
  // Records made while collection is off are discarded, not held back for when it is turned on
  // again.
  if (!collection_) return;
  out_.append(record);
}

}  // namespace sdk::firebase

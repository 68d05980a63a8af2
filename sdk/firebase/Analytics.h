#pragma once
// Firebase Analytics (engine.service<sdk::firebase::Analytics>()): events with typed
// parameters, user properties and the collection switch. Nothing answers back.
//
// Every call is recorded (FirebaseSimulator::recorder). While collection is on (the
// default), each event and user property also goes out as one JSON line appended to
// analytics.jsonl in the data folder (none without a data folder):
//   {"time":1.5,"event":"level_start","params":[{"name":"level_name","type":"string","value":"1"},
//                                               {"name":"resource_amount","type":"long","value":100}]}
//   {"time":2.0,"userProperty":"day_count","value":"day_0"}
// "time" is the engine's real time in seconds; parameter types are "string", "long", "double".
//
// What goes out follows the service's collection rules, as its public reference pages for
// events and user properties and its page of analytics error codes give them. A name (of
// an event or a parameter) is 1-40 letters, digits or underscores, starting with a letter;
// a user property name is the same at 1-24 characters. Names starting with "firebase_",
// "google_" or "ga_" are reserved, and so are the service's own event names (first_open,
// session_start, user_engagement, app_update, error, ... the list in Analytics.cpp) and
// user property names (first_open_time, first_visit_time, last_deep_link_referrer,
// user_id, first_open_after_install). A breach is reported as the service reports it,
// with an error code and the offending name:
//   2  invalid event name            the event is dropped
//   3  invalid parameter name        the parameter is dropped
//   4  text value over 100 chars     the parameter is dropped
//   5  more than 25 parameters       the parameters after the 25th kept one are dropped
//   6  invalid user property name    the property is dropped
//   7  property value over 36 chars  the property is dropped
//   13 reserved event name           the event is dropped
//   14 reserved parameter name       the parameter is dropped
//   15 reserved user property name   the property is dropped
// A dropped event or property is replaced by an error event; an event that lost parameters
// goes out marked with the first breach (two parameters appended):
//   {"event":"firebase_error","params":[{"name":"firebase_error","type":"long","value":2},
//            {"name":"firebase_error_value","type":"string","value":"<the name>"}]}
// Too many parameters carries no name: only "firebase_error" 5 is appended. The offending
// name is cut to 100 characters. Each breach is one console warning, once per code and
// name. Calls are recorded as made, whatever goes out.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/common/JsonLines.h"

namespace engine {
class Engine;
}

namespace sdk::firebase {

class FirebaseSimulator;

struct Parameter {
  Parameter(std::string name, std::string_view value)
      : name(std::move(name)), value(std::string(value)) {}
  Parameter(std::string name, const char* value)
      : Parameter(std::move(name), std::string_view(value ? value : "")) {}
  Parameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
  Parameter(std::string name, int value) : name(std::move(name)), value(std::int64_t{value}) {}
  Parameter(std::string name, double value) : name(std::move(name)), value(value) {}

  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
 public:
  explicit Analytics(engine::Engine& engine);

  void logEvent(std::string_view name);  // no parameters
  void logEvent(std::string_view name, std::string_view param, std::string_view value);  // text
  void logEvent(std::string_view name, std::string_view param, const char* value);
  void logEvent(std::string_view name, std::string_view param, std::int64_t value);  // long
  void logEvent(std::string_view name, std::string_view param, int value);           // long
  void logEvent(std::string_view name, std::string_view param, double value);        // double
  void logEvent(std::string_view name, const std::vector<Parameter>& params);  // in this order
  void setUserProperty(std::string_view name, std::string_view value);
  void setAnalyticsCollectionEnabled(bool enabled);  // off: calls are recorded, nothing goes out
  bool analyticsCollectionEnabled() const { return collection_; }

 private:
  void send(engine::Json record);
  void sendError(int code, std::string_view name);
  void warnOnce(int code, std::string_view name, const char* what);

  FirebaseSimulator& sim_;
  bool collection_ = true;
  std::set<std::string> warned_;  // "<code>:<name>"
  DataLog out_{"analytics.jsonl"};
};

}  // namespace sdk::firebase

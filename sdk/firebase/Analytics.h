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
#include <cstdint>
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

  FirebaseSimulator& sim_;
  bool collection_ = true;
  DataLog out_{"analytics.jsonl"};
};

}  // namespace sdk::firebase

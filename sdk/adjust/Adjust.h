#pragma once
// Adjust attribution (engine.service<sdk::adjust::Adjust>()): started once with the
// app token and environment from the kit's settings, then events by token with
// partner parameters and ad revenue records.
//
// Each tracked event or ad revenue record goes out as one JSON line appended to
// attribution.jsonl in the data folder (none without a data folder):
//   {"time":1.5,"event":"abc123","partnerParameters":{"day":"0","session":"1"}}
//   {"time":2.0,"adRevenue":"admob_sdk","revenue":0.0012,"currency":"USD",
//    "network":"Admob","unit":"unit-1","placement":"Interstitial"}
// "time" is the engine's real time in seconds; a revenue never set is null.
// The backend's answer to a tracked event comes later (AdjustSimulator) to the config's
// success or failure callback. The app token is never shown in full: console lines and
// the record carry engine::maskSecret(token).
#include <functional>
#include <string>

#include "sdk/adjust/AdjustAdRevenue.h"
#include "sdk/adjust/AdjustEvent.h"
#include "sdk/common/JsonLines.h"

namespace engine {
class Engine;
}

namespace sdk::adjust {

class AdjustSimulator;

enum class Environment { Sandbox, Production };
const char* environmentName(Environment environment);  // "sandbox", "production"

struct EventResponse {
  std::string eventToken;
  int code = 0;  // 0 on success
  std::string message;
};

struct AdjustConfig {
  std::string appToken;
  Environment environment = Environment::Sandbox;
  std::function<void(const EventResponse&)> onEventSuccess = nullptr;  // optional
  std::function<void(const EventResponse&)> onEventFailure = nullptr;  // optional
};

class Adjust {
 public:
  explicit Adjust(engine::Engine& engine);

  // Starts the SDK; an empty app token is refused (one error line) and a second start
  // is ignored (one warning).
  void initSdk(AdjustConfig config);
  bool isInitialised() const { return initialised_; }
  Environment environment() const { return config_.environment; }

  // Not tracked (recorded, one warning): before initSdk, or without an event token / source.
  void trackEvent(const AdjustEvent& event);
  void trackAdRevenue(const AdjustAdRevenue& adRevenue);

 private:
  bool ready(const char* operation);
  void write(engine::Json record);

  engine::Engine& engine_;
  AdjustSimulator& sim_;
  AdjustConfig config_;
  bool initialised_ = false;
  DataLog out_{"attribution.jsonl"};
};

}  // namespace sdk::adjust

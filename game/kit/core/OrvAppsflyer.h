#pragma once
// An AppsFlyer sink that the hub never adds; none of its operations does anything.
#include <string_view>

#include "engine/core/Component.h"
#include "game/kit/core/ParamValue.h"

namespace game {

class OrvAppsflyer : public engine::Component {
  ENGINE_TYPE(OrvAppsflyer, engine::Component)

 public:
  bool EnableDebug = false;
  bool EnableAppsFlyer = false;
  bool EnableAppsFlyerPaidEvent = false;
  bool EnableAppsFlyerAllEvent = false;

  void LogRevenue(std::string_view, std::string_view, std::string_view, double, std::string_view) {}
  void LogEvent(std::string_view, std::string_view, const ParamValue&) {}
  void LogEvent(std::string_view, const ParamMap&) {}
};

}  // namespace game

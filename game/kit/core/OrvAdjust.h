#pragma once
// The attribution sink: analytics events go to Adjust when a token is configured for
// their name; ad revenue goes out as Adjust ad-revenue records.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/core/CustomAdjustEvent.h"
#include "game/kit/core/ParamValue.h"

namespace game {

class OrvAdjust : public engine::Component {
  ENGINE_TYPE(OrvAdjust, engine::Component)

 public:
  std::vector<CustomAdjustEvent> customAdjustEvents;  // the settings' token list
  bool EnableAdjust = false;
  bool enableDebug = false;

  static inline engine::PerEngine<engine::Ref<OrvAdjust>> instance;

  // The first sink that woke, else the hub's (null without either).
  static OrvAdjust* Instance();
  // Starts the Adjust SDK once per process (not when it already runs).
  void StartSdk(const std::string& appToken, std::string_view environment);
  // The Android token of the first entry named exactly so; none when there is none.
  std::optional<std::string> GetToken(std::string_view _eventName) const;
  // One event with one partner parameter, or none when `paramValue` is none.
  void LogEvent(std::string_view eventName, std::string_view paramName,
                const ParamValue& paramValue);
  // One event with a partner parameter per entry whose value is not none, in order.
  void LogEvent(std::string_view eventName, const ParamMap& parameters);
  // One ad-revenue record; the source follows `network` ("admob_sdk" for unknown ones).
  void LogRevenue(std::string_view network, std::string_view monetizationNetwork,
                  std::string_view adType, double value, std::string_view currencyCode,
                  std::string_view AdUnitIdentifier);
  void LogDebug(std::string_view eventName, std::string_view token) const;
  bool IsEditor() const { return false; }
  bool IsAndroid() const { return true; }

  void awake() override;
};

// Partner parameters in the caller's order.
using AdjustParameters = ParamMap;

}  // namespace game

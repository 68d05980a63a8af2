#pragma once
// The attribution sink: tracks an analytics event with Adjust when a token is
// configured for its name.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"

namespace game {

// One entry of the token list.
struct CustomAdjustEvent {
  std::string eventName;
  std::string androidToken;
  std::string iosToken;
};

// Partner parameters in the caller's order; an entry without a value is left out.
using AdjustParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class OrvAdjust : public engine::Component {
  ENGINE_TYPE(OrvAdjust, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<OrvAdjust>> instance;

  // Fields
  std::vector<CustomAdjustEvent> customAdjustEvents;
  bool EnableAdjust = false;
  bool enableDebug = false;

  static OrvAdjust* Instance();  // the registered sink, or none

  // The Android token of the first entry of exactly that name (on every platform), or none.
  std::optional<std::string> GetToken(std::string_view _eventName) const;
  // Tracks the event with one partner parameter per entry that has a value.
  void LogEvent(std::string_view eventName, const AdjustParameters& parameters);
  void LogDebug(std::string_view eventName, std::string_view token);

  // Hooks
  void awake() override;
};

}  // namespace game

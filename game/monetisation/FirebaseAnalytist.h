#pragma once
// The game's analytics relay: typed event parameters become the text parameters the
// kit's analytics takes, and the game's four user properties are kept here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/monetisation/LogEventKey.h"
#include "game/monetisation/ParameterEvent.h"

namespace game {

class FirebaseAnalytist : public engine::Component {
  ENGINE_TYPE(FirebaseAnalytist, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<FirebaseAnalytist>> instance;  // the first to wake

  // The parameters as texts, in order: the first of int, float, text and true/false
  // ("True" / "False") that is set; a parameter with none of them is left out. None,
  // with one line, when a key occurs twice: such an event is not sent.
  static std::optional<OrvAnalytics::TextParams> textParameters(
      std::string_view nameEvent, const std::vector<ParameterEvent>& parameterTracking);

  // Through the kit's analytics, once Firebase is initialised; dropped before.
  void logEvent(std::string_view nameEvent, const std::vector<ParameterEvent>& parameterTracking);
  void logEvent(std::string_view nameEvent);
  void logEvent(std::string_view nameEvent, std::string_view parameterName, std::int32_t value);

  // Sets the property to valueStart + (offsetStart + value * offsetValue) after timeDelay
  // game seconds (up_mode: valueStart alone) when isReplaceValue, or when that number is
  // above the one remembered in the save document; properties that only grow never go
  // down. Nothing before Firebase is initialised.
  void SetUserProperty(UserProperty properties, std::int32_t value, float timeDelay,
                       std::string valueStart, std::int32_t offsetValue, std::int32_t offsetStart,
                       bool isReplaceValue);
  // The Firebase Analytics user property, once Firebase is initialised.
  void UserPropertyData(std::string_view properties, std::string_view value);

  // Hooks
  void awake() override;

 private:
  engine::Sequence userProperty(UserProperty properties, std::int32_t value, float timeDelay,
                                std::string valueStart, std::int32_t offsetValue,
                                std::int32_t offsetStart, bool isReplaceValue);
};

}  // namespace game

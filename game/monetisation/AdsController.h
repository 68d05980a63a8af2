#pragma once
// The game's ad and analytics service object, one per gameplay scene. Events are sent and
// remote values read here, never through the kit directly.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/json/Json.h"
#include "game/monetisation/KeyRemoteConfig.h"
#include "game/monetisation/LogEventKey.h"
#include "game/monetisation/ParameterEvent.h"

namespace game {

class AdsController : public engine::Component {
  ENGINE_TYPE(AdsController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<AdsController>> instance;  // the first to wake

  // Analytics events go out one physics step and then 0.15 s of game time later, in the
  // order asked, through the FirebaseAnalytist; events still waiting when this object is
  // disabled are dropped. An event without a name is refused at once.
  void logEvent(std::string_view eventKey);
  void logEvent(LogEventKey eventKey);
  void logEvent(std::string_view eventKey, std::vector<ParameterEvent> parameterTracking);
  void logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking);

  // Remote values, under the member's name. A key the kit does not list reads 0, false or
  // none; `defaultValue` comes back only when the read fails (the kit has no list yet, the
  // text is not of the asked type, no remote configuration at all).
  std::int32_t getRemoteConfig(KeyRemoteConfig keyRemoteConfig, std::int32_t defaultValue) const;
  // Only a real bool, so a text default never lands here.
  template <std::same_as<bool> Bool>
  bool getRemoteConfig(KeyRemoteConfig keyRemoteConfig, Bool defaultValue) const {
    return remoteBool(keyRemoteConfig, defaultValue);
  }
  std::optional<std::string> getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                             std::string_view defaultValue) const;
  // The text parsed as a document; none for an absent or empty text.
  template <std::same_as<engine::Json> J>
  std::optional<engine::Json> getRemoteConfig(KeyRemoteConfig keyRemoteConfig,
                                              const J& defaultValue) const {
    return remoteJson(keyRemoteConfig, defaultValue);
  }

  // Hooks
  void awake() override;

 private:
  engine::Sequence sendEvent(std::string eventKey, std::vector<ParameterEvent> parameterTracking);
  bool remoteBool(KeyRemoteConfig key, bool defaultValue) const;
  std::optional<engine::Json> remoteJson(KeyRemoteConfig key,
                                         const engine::Json& defaultValue) const;
};

}  // namespace game

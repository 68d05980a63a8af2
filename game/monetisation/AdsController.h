#pragma once
// The game's ad and analytics service object, one per gameplay scene. Remote values are
// read here, never from the kit directly.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/json/Json.h"
#include "game/monetisation/KeyRemoteConfig.h"

namespace game {

class AdsController : public engine::Component {
  ENGINE_TYPE(AdsController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<AdsController>> instance;  // the first to wake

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
  bool remoteBool(KeyRemoteConfig key, bool defaultValue) const;
  std::optional<engine::Json> remoteJson(KeyRemoteConfig key,
                                         const engine::Json& defaultValue) const;
};

}  // namespace game

#pragma once
// The game's attribution relay: its event-token table, read once from a CSV text asset
// with the columns "Event", "Token Android" and "Token iOS", and its Adjust sends.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/kit/core/ParamValue.h"

namespace game {

struct AdjustEventData {
  std::string eventName;
  std::string tokenAndroid;
  std::string tokenIOS;
  bool operator==(const AdjustEventData&) const = default;
};

class AdjustAnalytist : public engine::Component {
  ENGINE_TYPE(AdjustAnalytist, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<AdjustAnalytist>> instance;  // the first to wake

  // Fields
  bool isActiveAdjust = false;                     // gates sendEvent only
  std::optional<std::string> textAssetEventToken;  // the token table's text; none: no asset
  std::vector<AdjustEventData> adjustEvents;       // built at start

  // The table's rows. With all three headers found, the cells at their positions; else
  // rows of four cells give cells 2 to 4 and rows of three cells give 1 to 3. Other rows
  // are skipped; the header row's own entry is dropped.
  static std::vector<AdjustEventData> parseEventTokens(std::string_view text);
  void readEventToken();
  // The iOS token on iOS, else the Android one, of the first entry named exactly so.
  std::optional<std::string> GetToken(std::string_view eventName) const;
  static bool IsEditor() { return false; }
  // One Adjust event with the pairs as partner parameters, in order; nothing while off or
  // without a token.
  void sendEvent(std::string_view eventName, const ParamMap& eventParam);
  // One Adjust ad revenue record; not gated by isActiveAdjust.
  void sendEventRevenue(std::string_view network, std::string_view networkName,
                        std::string_view adType, double revenue, std::string_view currencyCode,
                        std::string_view adUnitIdentifier);

  // Hooks
  void awake() override;
  void start() override { readEventToken(); }
};

}  // namespace game

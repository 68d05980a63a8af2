#pragma once
// One ad lifecycle step, as it travels from a network adapter to analytics. A text
// left unset is none (analytics then sends no such attribution parameter).
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct AdEventData {
  std::optional<std::string> AdPlatForm;      // network name
  std::optional<std::string> AdPlacement;     // the game's placement name
  std::optional<std::string> AdSource;        // mediated source that served the ad
  std::optional<std::string> AdUnitName;      // ad unit id
  std::optional<std::string> AdErrorMessage;  // cut to 90 characters
  std::int64_t AdDuration = 0;                // milliseconds, on a close step
  std::optional<std::string> AdFirst;         // not filled by adapters: analytics works it out
  std::optional<std::string> InternetStatus;  // not filled by adapters: analytics works it out
  std::int64_t AdDistance = 0;                // milliseconds, on a call-to-show step
  std::string AdAction;                       // an ad action name of AdsTrackingEvent
  double AdPaidValue = 0;                     // revenue of a paid step
};

}  // namespace game

#pragma once
// The remote waterfall order: per format, the names of the networks that serve it.
// A member the JSON leaves out reads as an empty list.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kit/ads/AdEnums.h"

namespace game {

struct AdOrder {
  std::vector<std::string> OrderBanner;
  std::vector<std::string> OrderInterstitial;
  std::vector<std::string> OrderReward;
  std::vector<std::string> OrderAppOpen;
  std::vector<std::string> OrderNative;
  std::vector<std::string> OrderMrec;

  // None, with one warning naming `what`, for a text that is not a JSON object or a
  // member that is not a list of texts; elements that are not texts are skipped.
  static std::optional<AdOrder> parse(std::string_view text, std::string_view what);
  // The list of a format (null for None).
  const std::vector<std::string>* listFor(SupportedAdTypes type) const;
};

}  // namespace game

#pragma once
// Level modes, reported by member name.
#include <iterator>
#include <string_view>

namespace game {

enum class LevelTrackingMode { Normal, Offer, Challenge, Hardcode, Battle, Online, Special, Easy };

constexpr std::string_view toString(LevelTrackingMode m) {
  constexpr std::string_view names[] = {"Normal", "Offer",  "Challenge", "Hardcode",
                                        "Battle", "Online", "Special",   "Easy"};
  auto i = static_cast<std::size_t>(m);
  return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace game

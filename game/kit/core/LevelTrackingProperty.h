#pragma once
// User-property names the kit sets in Firebase Analytics.
#include <iterator>
#include <string_view>

namespace game {

enum class LevelTrackingProperty { up_level, up_mode, day_count, session_count };

constexpr std::string_view toString(LevelTrackingProperty p) {
  constexpr std::string_view names[] = {"up_level", "up_mode", "day_count", "session_count"};
  auto i = static_cast<std::size_t>(p);
  return i < std::size(names) ? names[i] : std::string_view{};
}

}  // namespace game

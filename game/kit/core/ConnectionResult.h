#pragma once
// The result of a connectivity check.
#include <string_view>

namespace game {

enum class ConnectionResult {
  Working = 0,
  NetworkCardDisabled = 1,  // the device reports no network
  CannotReachInternet = 2,  // every probe failed
};

// The member name ("Working", ...).
constexpr std::string_view toString(ConnectionResult r) {
  switch (r) {
    case ConnectionResult::Working:
      return "Working";
    case ConnectionResult::NetworkCardDisabled:
      return "NetworkCardDisabled";
    case ConnectionResult::CannotReachInternet:
      return "CannotReachInternet";
  }
  return "Working";
}

}  // namespace game

#pragma once
// The result of a connectivity check: working, the device reports no network
// (NetworkCardDisabled), or every probe failed (CannotReachInternet).
#include "game/persistence/EnumInfo.h"

namespace game {

GAME_ENUM(ConnectionResult, Working, NetworkCardDisabled, CannotReachInternet)

}  // namespace game

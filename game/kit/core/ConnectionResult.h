#pragma once
// The result of a connectivity check: working, the device reports no network
// (NetworkCardDisabled), or every probe failed (CannotReachInternet).
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(ConnectionResult, Working, NetworkCardDisabled, CannotReachInternet)

}  // namespace game

#pragma once
// Level modes, reported by member name.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(LevelTrackingMode, Normal, Offer, Challenge, Hardcode, Battle, Online, Special, Easy)

}  // namespace game

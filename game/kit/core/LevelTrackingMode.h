#pragma once
// Level modes, reported by member name.
#include "game/persistence/EnumInfo.h"

namespace game {

GAME_ENUM(LevelTrackingMode, Normal, Offer, Challenge, Hardcode, Battle, Online, Special, Easy)

}  // namespace game

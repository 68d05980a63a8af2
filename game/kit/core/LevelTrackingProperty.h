#pragma once
// User-property names the kit sets in Firebase Analytics.
#include "game/persistence/EnumInfo.h"

namespace game {

GAME_ENUM(LevelTrackingProperty, up_level, up_mode, day_count, session_count)

}  // namespace game

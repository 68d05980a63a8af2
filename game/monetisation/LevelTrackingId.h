#pragma once
// Kinds of level counter records.
#include "game/persistence/EnumInfo.h"

namespace game {

GAME_ENUM(LevelTrackingId, None, Campaign)

}  // namespace game

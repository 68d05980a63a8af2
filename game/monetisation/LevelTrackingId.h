#pragma once
// Kinds of level counter records.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(LevelTrackingId, None, Campaign)

}  // namespace game

#pragma once
// User-property names the kit sets in Firebase Analytics.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(LevelTrackingProperty, up_level, up_mode, day_count, session_count)

}  // namespace game

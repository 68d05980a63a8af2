#pragma once
// This install's activity record, counted by the services hub at every launch.
#include <cstdint>

#include "engine/platform/DateTime.h"

namespace game {

struct UserActiveData {
  std::int32_t UserActiveSession = 0;  // launches counted so far
  std::int32_t UserActiveDay = 0;      // active days counted so far
  engine::DateTime LastActiveDateTime =
      engine::DateTime::minValue();  // local date of the last launch
};

}  // namespace game

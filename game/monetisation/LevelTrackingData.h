#pragma once
// The counters of one level in play, addressed by their field names.
#include <cstdint>
#include <string_view>

#include "game/monetisation/LevelTrackingId.h"

namespace game {

struct LevelTrackingData {
  LevelTrackingId levelTrackingId = LevelTrackingId::None;
  std::int32_t resource_in = 0;          // coins earned
  std::int32_t resource_out = 0;         // coins spent
  std::int32_t resource_in_type_2 = 0;   // hints earned
  std::int32_t resource_out_type_2 = 0;  // hints spent
  std::int32_t play_time = 0;            // seconds played
  std::int32_t inter_show = 0;
  std::int32_t video_reward = 0;
  std::int32_t banner_show = 0;
  std::int32_t native_show = 0;
  std::int32_t mrec_show = 0;
  std::int32_t aoa_show = 0;
  float revenue_in_level = 0;

  LevelTrackingData() = default;
  explicit LevelTrackingData(LevelTrackingId id) : levelTrackingId(id) {}

  // Adds the change to the counter of that name, truncated toward zero for the integer
  // counters; any other name (or a change that is not a finite number) changes nothing.
  void changeValue(std::string_view nameVariable, double valueChange);
  void resetValue();       // every counter to 0
  void printData() const;  // one console line with every counter
};

}  // namespace game

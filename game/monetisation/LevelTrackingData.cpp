/*
 * Changes, zeroes and prints a level's counters through one table that pairs each integer field's
 * name with its address. The float revenue is not in that table, so each method handles it
 * separately.
 */
#include "game/monetisation/LevelTrackingData.h"

#include <array>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Console.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"

namespace game {

namespace {

// The integer counters in field order.
template <class Record>
auto counters(Record& r) {
  using Int = std::conditional_t<std::is_const_v<Record>, const std::int32_t, std::int32_t>;
  // The pointers lead into the record passed in, so the table must not outlive it. A const record
  // gives const pointers, which lets printData share the table. A new integer counter has to be
  // added here to be changed, reset and printed.
  return std::to_array<std::pair<std::string_view, Int*>>({
      {"resource_in", &r.resource_in},
      {"resource_out", &r.resource_out},
      {"resource_in_type_2", &r.resource_in_type_2},
      {"resource_out_type_2", &r.resource_out_type_2},
      {"play_time", &r.play_time},
      {"inter_show", &r.inter_show},
      {"video_reward", &r.video_reward},
      {"banner_show", &r.banner_show},
      {"native_show", &r.native_show},
      {"mrec_show", &r.mrec_show},
      {"aoa_show", &r.aoa_show},
  });
}

}  // namespace

void LevelTrackingData::changeValue(std::string_view nameVariable, double valueChange) {
  // A NaN added to the float revenue would stay there until the next reset, so such changes stop
  // here.
  if (!std::isfinite(valueChange)) {
    engine::console::warning("LevelTrackingData: " + std::string(nameVariable) +
                             " cannot change by " + engine::formatFloat(valueChange));
    return;
  }
  if (nameVariable == "revenue_in_level") {
    // Revenue comes in fractions of a unit: it is kept whole, never truncated.
    revenue_in_level += static_cast<float>(valueChange);
    return;
  }
  // Each change is truncated by itself: 2.9 adds 2, -2.9 adds -2, and two changes of 0.6 add
  // nothing. A sum past the 32-bit range stays at its limit.
  for (auto [name, counter] : counters(*this)) {
    if (name != nameVariable) continue;
    // Truncated toward zero; neither the change nor the sum wraps.
    *counter =
        engine::saturatingAdd(*counter, std::int64_t{engine::floatToIntSaturating(valueChange)});
    return;
  }
}

void LevelTrackingData::resetValue() {
  for (auto [name, counter] : counters(*this)) *counter = 0;
  revenue_in_level = 0;
}

void LevelTrackingData::printData() const {
  std::string text =
      "LevelTrackingDataCurrent: " + std::string(engine::enumName(levelTrackingId)) + "\n";
  for (auto [name, counter] : counters(*this))
    text += std::string(name) + ": " + std::to_string(*counter) + "\n";
  text += "revenue_in_level: " + engine::formatFloat(revenue_in_level) + "\n";
  engine::console::info(text);
}

}  // namespace game

#pragma once
// The daily reward rows (data asset).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"

namespace game {

struct DailyBonusData {
  std::string dayId;
  bool isGiftCash = false;
  std::int32_t cashValue = 0;

  static DailyBonusData fromJson(const engine::Json& json);
};

struct DailyBonusDataScriptable {
  std::vector<DailyBonusData> dailyBonusDatas;

  // Editor fill: 100 days paying 20, 20, 25, 25, 30, ...
  void initData();

  static DailyBonusDataScriptable fromJson(const engine::Json& json);
};

}  // namespace game

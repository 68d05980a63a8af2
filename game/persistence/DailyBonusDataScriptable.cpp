/*
 * Reads daily bonus records from JSON, or generates a default table of 100 days.
 */
#include "game/persistence/DailyBonusDataScriptable.h"

#include "engine/json/Json.h"

namespace game {

DailyBonusData DailyBonusData::fromJson(const engine::Json& json) {
  DailyBonusData d;
  engine::read(json, "dayId", d.dayId);
  engine::read(json, "isGiftCash", d.isGiftCash);
  engine::read(json, "cashValue", d.cashValue);
  return d;
}

void DailyBonusDataScriptable::initData() {
  dailyBonusDatas.clear();
  // The integer division raises the cash every second day: days 1 and 2 give 20, days 3 and 4 give
  // 25, and day 100 gives 20 + 5 * 49 = 265.
  for (int i = 1; i <= 100; ++i)
    dailyBonusDatas.push_back({"Day " + std::to_string(i), true, 20 + 5 * ((i - 1) / 2)});
}

DailyBonusDataScriptable DailyBonusDataScriptable::fromJson(const engine::Json& json) {
  DailyBonusDataScriptable d;
  engine::read(json, "dailyBonusDatas", d.dailyBonusDatas);
  return d;
}

}  // namespace game

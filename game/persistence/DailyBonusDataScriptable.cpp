#include "game/persistence/DailyBonusDataScriptable.h"

#include "game/persistence/AssetFields.h"

namespace game {

DailyBonusData DailyBonusData::fromJson(const engine::Json& json) {
  DailyBonusData d;
  d.dayId = engine::asString(engine::member(json, "dayId"));
  d.isGiftCash = engine::asBool(engine::member(json, "isGiftCash"));
  d.cashValue = engine::asInt(engine::member(json, "cashValue"));
  return d;
}

void DailyBonusDataScriptable::initData() {
  dailyBonusDatas.clear();
  for (int i = 1; i <= 100; ++i)
    dailyBonusDatas.push_back({"Day " + std::to_string(i), true, 20 + 5 * ((i - 1) / 2)});
}

DailyBonusDataScriptable DailyBonusDataScriptable::fromJson(const engine::Json& json) {
  return {recordList<DailyBonusData>(engine::member(json, "dailyBonusDatas"))};
}

}  // namespace game

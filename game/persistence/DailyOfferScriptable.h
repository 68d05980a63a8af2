#pragma once
// The three-step daily offer of the shop (data asset) and its records.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/json/JsonFwd.h"

namespace game {

// Stored by member name; the value 1 is not used.
NAMED_ENUM(RewardItemType, None = 0, Coin = 2, Hint = 3)

struct RewardItemData {
  RewardItemType typeItemProduct = RewardItemType::None;
  bool isDailyGift = false;
  std::int32_t countValue = 0;
  std::string description;

  static RewardItemData fromJson(const engine::Json& json);
};

struct CostObjectStruct {
  bool isUnlockDefault = false;
  bool isUseAdsUnlock = false;
  std::int32_t costValue = 0;

  static CostObjectStruct fromJson(const engine::Json& json);
};

struct DailyOfferData {
  bool isClaim = false;
  RewardItemData giftData;
  CostObjectStruct dataCost;

  static DailyOfferData fromJson(const engine::Json& json);
};

struct DailyOfferGroup {
  DailyOfferData step_1;
  DailyOfferData step_2;
  DailyOfferData step_3;

  static DailyOfferGroup fromJson(const engine::Json& json);
};

struct DailyOfferScriptable {
  std::vector<DailyOfferGroup> dailyOfferGroups;

  static DailyOfferScriptable fromJson(const engine::Json& json);
};

}  // namespace game

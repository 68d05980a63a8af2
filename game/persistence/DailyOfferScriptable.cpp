/*
 * Builds the offer records from JSON from the top down: the asset reads its list of groups, a
 * group its three steps, and a step its claim flag, gift record and cost record. Each reader
 * starts from a default-constructed record and passes one field at a time to engine::read with its
 * JSON member name. Those names are the stored format, so a renamed string no longer matches
 * existing assets.
 */
#include "game/persistence/DailyOfferScriptable.h"

#include "engine/json/Json.h"

namespace game {

RewardItemData RewardItemData::fromJson(const engine::Json& json) {
  RewardItemData d;
  engine::read(json, "typeItemProduct", d.typeItemProduct, "RewardItemData");
  engine::read(json, "isDailyGift", d.isDailyGift);
  engine::read(json, "countValue", d.countValue);
  engine::read(json, "description", d.description);
  return d;
}

CostObjectStruct CostObjectStruct::fromJson(const engine::Json& json) {
  CostObjectStruct d;
  engine::read(json, "isUnlockDefault", d.isUnlockDefault);
  engine::read(json, "isUseAdsUnlock", d.isUseAdsUnlock);
  engine::read(json, "costValue", d.costValue);
  return d;
}

DailyOfferData DailyOfferData::fromJson(const engine::Json& json) {
  DailyOfferData d;
  engine::read(json, "isClaim", d.isClaim);
  engine::read(json, "giftData", d.giftData);
  engine::read(json, "dataCost", d.dataCost);
  return d;
}

DailyOfferGroup DailyOfferGroup::fromJson(const engine::Json& json) {
  DailyOfferGroup g;
  engine::read(json, "step_1", g.step_1);
  engine::read(json, "step_2", g.step_2);
  engine::read(json, "step_3", g.step_3);
  return g;
}

DailyOfferScriptable DailyOfferScriptable::fromJson(const engine::Json& json) {
  DailyOfferScriptable d;
  engine::read(json, "dailyOfferGroups", d.dailyOfferGroups);
  return d;
}

}  // namespace game

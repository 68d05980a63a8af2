#include "game/persistence/DailyOfferScriptable.h"

#include "game/persistence/AssetFields.h"

namespace game {

namespace {

template <class T>
T recordOr(const engine::Json* node) {
  return node ? T::fromJson(*node) : T{};
}

}  // namespace

RewardItemData RewardItemData::fromJson(const engine::Json& json) {
  RewardItemData d;
  d.typeItemProduct = engine::enumFromJson(engine::member(json, "typeItemProduct"),
                                           d.typeItemProduct, "RewardItemData");
  d.isDailyGift = engine::asBool(engine::member(json, "isDailyGift"));
  d.countValue = engine::asInt(engine::member(json, "countValue"));
  d.description = engine::asString(engine::member(json, "description"));
  return d;
}

CostObjectStruct CostObjectStruct::fromJson(const engine::Json& json) {
  CostObjectStruct d;
  d.isUnlockDefault = engine::asBool(engine::member(json, "isUnlockDefault"));
  d.isUseAdsUnlock = engine::asBool(engine::member(json, "isUseAdsUnlock"));
  d.costValue = engine::asInt(engine::member(json, "costValue"));
  return d;
}

DailyOfferData DailyOfferData::fromJson(const engine::Json& json) {
  DailyOfferData d;
  d.isClaim = engine::asBool(engine::member(json, "isClaim"));
  d.giftData = recordOr<RewardItemData>(engine::member(json, "giftData"));
  d.dataCost = recordOr<CostObjectStruct>(engine::member(json, "dataCost"));
  return d;
}

DailyOfferGroup DailyOfferGroup::fromJson(const engine::Json& json) {
  return {recordOr<DailyOfferData>(engine::member(json, "step_1")),
          recordOr<DailyOfferData>(engine::member(json, "step_2")),
          recordOr<DailyOfferData>(engine::member(json, "step_3"))};
}

DailyOfferScriptable DailyOfferScriptable::fromJson(const engine::Json& json) {
  return {recordList<DailyOfferGroup>(engine::member(json, "dailyOfferGroups"))};
}

}  // namespace game

#pragma once
// The shop of the gameplay scene: its panel, the two rewarded items (300 coins, 1 hint) and
// the three-step daily offer kept in the save document.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/json/Json.h"
#include "game/persistence/DailyOfferScriptable.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class PopupClaimItemScript;

class ShopController : public engine::Component {
  ENGINE_TYPE_METHODS(ShopController, engine::Component)

 public:
  static constexpr std::int64_t kDailyOfferSeconds = 86400;  // an offer lasts this long

  // The first shop to wake; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<ShopController>> instance;

  // Fields
  engine::Ref<engine::Transform> shopPanel;
  engine::Ref<PopupClaimItemScript> popupClaimItemScript;
  DailyOfferScriptable* dailyOfferScriptable = nullptr;  // a data asset; none: no offers
  engine::Ref<engine::Text> timeCountDailyOffer;         // the offer's countdown label
  std::int64_t lastTimeDailyOffer = 0;                   // device Unix seconds of the draw
  std::optional<DailyOfferGroup> dailyOfferGroupCurrent;  // none until loaded

  // Operations
  void openShop();   // shown; from the menu the menu native ad gives way
  void closeShop();  // hidden after the "inter_close_shop" interstitial; the native ad back
  void watchRewardCash(engine::Transform* t_CashImage);  // "reward_cash": 300 coins fly
  void watchRewardHint(engine::Transform* t_Hint);       // "reward_hint_shop": 1 hint flies
  // A step (0 to 2, any other index the first) unclaimed: by video, or for its coins when
  // they cover it (else the coin offer opens), then claimed.
  void getDailyOffer(int step);
  void claimDailyOffer(int step);  // the claim popup, the step marked claimed and stored
  // The stored offer, or a new one when none is stored or it does not parse.
  void loadDailyOfferInStartPlay();
  void spawnNewDailyOffer();  // a random catalogue offer, stored and read back
  void checkTimeChangeDailyOffer();  // a new offer after a day, or when the clock went back
  static engine::Json getJsonDailyOfferByObject(const DailyOfferGroup& offer);
  // None when it is no object or an item type names no member.
  static std::optional<DailyOfferGroup> getDailyOfferGroupByJson(const engine::Json& json);
  DailyOfferData* getOfferStep(int step);  // none while no offer is loaded
  static std::vector<int> getArraySave(const engine::Json& json);
  void loadDailyOffer() {}

  // Hooks
  void awake() override;
  void start() override;  // the countdown, which ends at once: no offer is loaded

 private:
  engine::Ref<ShopController> self() { return engine::Ref<ShopController>(this); }
  engine::Sequence countTimeDailyDeal();
  void storeDailyOffer(const DailyOfferGroup& offer);  // stored, then read back as current
};

}  // namespace game

/*
 * Opens and closes the shop, grants the two video rewards and runs the three-step daily offer. An
 * offer travels from a catalogue group through storeDailyOffer into the save document as JSON and
 * back into `dailyOfferGroupCurrent`, on which getDailyOffer and claimDailyOffer work by step
 * index. It has to be loaded or drawn first, since without one the claims return at once. Ad
 * callbacks may run after the scene has changed, so they hold references they can test and look
 * the hub up when they fire.
 */
#include "game/shell/ShopController.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/RealTime.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/PopupClaimItemScript.h"

namespace game {

namespace {

constexpr int kOfferDraw = 10000;  // the draw's range before it is reduced to the catalogue

// The member's name is the key in the save document, so renaming a member cuts it off from values
// stored under the old name.
std::string_view keyOf(StaticVar::keyDataSave key) {
  return engine::enumName(key);
}

bool menuShown() {
  GameplayController* hub = GameplayController::instance->get();
  return hub && hub->menuPanel && hub->menuPanel->gameObject().activeInHierarchy();
}

void showMenuNativeAd(bool on) {
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  if (shell && shell->nativeAd_Menu) shell->nativeAd_Menu->gameObject().setActive(on);
}

// The device clock's Unix seconds; none without a clock.
std::optional<std::int64_t> now() {
  RealTime* clock = RealTime::instance->get();
  if (!clock) return std::nullopt;
  clock->getTimeOffline();
  return clock->seconds;
}

}  // namespace

void ShopController::declareMethods(engine::MethodTable& t) {
  t.add("openShop", &ShopController::openShop);
  t.add("closeShop", &ShopController::closeShop);
  t.add("getDailyOffer", &ShopController::getDailyOffer);
  t.add("loadDailyOfferInStartPlay", &ShopController::loadDailyOfferInStartPlay);
  t.add("spawnNewDailyOffer", &ShopController::spawnNewDailyOffer);
  t.add("checkTimeChangeDailyOffer", &ShopController::checkTimeChangeDailyOffer);
}

void ShopController::awake() {
  // The copy returns before it can touch `instance`, which keeps pointing at the first shop. The
  // whole object goes, with any other component on it.
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<ShopController>(this);
}

void ShopController::start() {
  startSequence(countTimeDailyDeal());
}

engine::Sequence ShopController::countTimeDailyDeal() {
  co_return;  // the daily deal is switched off: nothing loads an offer
}

void ShopController::openShop() {
  if (!shopPanel) {
    engine::console::error(describe() + ": shopPanel is missing");
    return;
  }
  shopPanel->gameObject().setActive(true);
  if (menuShown()) showMenuNativeAd(false);
}

void ShopController::closeShop() {
  // Holds a reference instead of `this`, because the shop may be gone by the time the interstitial
  // ends; the callback then does nothing.
  engine::Callback<> closed = [shop = self()] {
    if (!shop) return;
    if (shop->shopPanel) shop->shopPanel->gameObject().setActive(false);
    // The menu is tested again at this moment, so the native ad returns only if the menu is
    // showing when the shop closes.
    if (menuShown()) showMenuNativeAd(true);
  };
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowIntersitialAdWithCheck("inter_close_shop", std::move(closed));
  else
    closed();  // no bridge, no ad: the shop closes
}

void ShopController::watchRewardCash(engine::Transform* t_CashImage) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::error(describe() + ": no ad controller for the coin reward");
    return;
  }
  // The callback captures the start transform but not the shop, so the coins can still fly after
  // the shop is destroyed. They do need a hub at that time.
  ads->ShowRewardedAdWithCheck(
      "reward_cash",
      [from = engine::Ref<engine::Transform>(t_CashImage)] {
        GameplayController* hub = GameplayController::instance->get();
        if (!hub) return;
        GameplayController::FlyEffect fly;
        fly.cash = 300;
        fly.countSeed = 15;
        fly.startTransform = from;
        fly.targetFly = hub->coinPosFly;
        fly.source = "shop_reward_cash";
        fly.offsetCurve = {-2.0f, 2.0f};
        fly.offsetX = {-0.5f, 0.5f};
        fly.offsetY = {-0.5f, 0.5f};
        fly.timeRange = {0.8f, 1.4f};
        fly.timeDelayFly = {0.2f, 0.3f};
        hub->cashFlyEffect(std::move(fly));
      },
      nullptr);
}

void ShopController::watchRewardHint(engine::Transform* t_Hint) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::error(describe() + ": no ad controller for the hint reward");
    return;
  }
  ads->ShowRewardedAdWithCheck(
      "reward_hint_shop",
      [from = engine::Ref<engine::Transform>(t_Hint)] {
        GameplayController* hub = GameplayController::instance->get();
        if (!hub) return;
        GameplayController::FlyEffect fly;
        // Here `cash` carries the number of hints, because hintFlyEffect takes the same FlyEffect
        // as the coins.
        fly.cash = 1;
        fly.countSeed = 1;
        fly.startTransform = from;
        fly.targetFly = hub->hintPosFly;
        fly.source = "shop_reward_hint";
        fly.offsetCurve = {-2.0f, 2.0f};
        fly.offsetX = {0.0f, 0.0f};
        fly.offsetY = {0.0f, 0.0f};
        fly.timeRange = {0.8f, 1.4f};
        fly.timeDelayFly = {0.2f, 0.3f};
        hub->hintFlyEffect(std::move(fly));
      },
      nullptr);
}

// Daily offer

DailyOfferData* ShopController::getOfferStep(int step) {
  // The pointer leads into `dailyOfferGroupCurrent`; do not use it after storeDailyOffer, which
  // assigns that member anew.
  if (!dailyOfferGroupCurrent) return nullptr;
  // The index counts from 0 but the members from 1: step 1 is step_2 and step 2 is step_3. Any
  // other index, such as 0, 5 or -1, gives step_1.
  switch (step) {
    case 1:
      return &dailyOfferGroupCurrent->step_2;
    case 2:
      return &dailyOfferGroupCurrent->step_3;
    default:
      return &dailyOfferGroupCurrent->step_1;
  }
}

void ShopController::getDailyOffer(int step) {
  DailyOfferData* offer = getOfferStep(step);
  if (!offer || offer->isClaim) return;
  if (offer->dataCost.isUseAdsUnlock) {
    if (AdsController* ads = AdsController::instance->get())
      ads->ShowRewardedAdWithCheck(
          "get_daily_offer_" + std::to_string(step),
          [shop = self(), step] {
            // Passes the index rather than the offer pointer, since the current group may be
            // replaced while the video plays; claimDailyOffer looks the step up again.
            if (shop) shop->claimDailyOffer(step);
          },
          nullptr);
    // Returns even when there is no ad controller, so a video step is never charged in coins.
    return;
  }
  SaveGame* save = SaveGame::instance->get();
  if (!save) {
    engine::console::error(describe() + ": no save store to pay the daily offer");
    return;
  }
  // A cost of -50 becomes 0; unclamped, the payment below would add 50 coins instead of taking
  // none.
  const int cost = std::max(offer->dataCost.costValue, 0);  // a negative cost is free
  if (save->getCash() < cost) {
    if (GameplayController* hub = GameplayController::instance->get()) hub->openCoinOffer();
    return;
  }
  // The step is claimed only when the store reports that the coins were taken.
  if (save->changeCash(-cost, "daily_offer", true)) claimDailyOffer(step);
}

void ShopController::claimDailyOffer(int step) {
  DailyOfferData* offer = getOfferStep(step);
  if (!offer) return;
  if (PopupClaimItemScript* popup = popupClaimItemScript.get())
    popup->startPopupClaimItem("Daily Deal", {offer->giftData}, "daily_deal");
  else
    engine::console::error(describe() + ": popupClaimItemScript is missing");
  // `offer` points into the current group, so the mark is part of what the next line stores.
  offer->isClaim = true;
  storeDailyOffer(*dailyOfferGroupCurrent);
}

void ShopController::storeDailyOffer(const DailyOfferGroup& offer) {
  SaveGame* save = SaveGame::instance->get();
  if (!save) return;
  // claimDailyOffer passes `dailyOfferGroupCurrent` itself, so the JSON must be built before that
  // member is assigned. The current offer becomes what the store returned, which keeps memory in
  // step with the document.
  const engine::Json stored = save->setValueNode(keyOf(StaticVar::keyDataSave::DailyOfferDataSave),
                                                 getJsonDailyOfferByObject(offer), true);
  dailyOfferGroupCurrent = getDailyOfferGroupByJson(stored);
}

void ShopController::loadDailyOfferInStartPlay() {
  SaveGame* save = SaveGame::instance->get();
  if (!save) return;
  const auto time = save->getValueNode(keyOf(StaticVar::keyDataSave::LastTimeDailyOffer),
                                       engine::Json());
  // A missing or non-integer time reads as 0, so the next checkTimeChangeDailyOffer sees far more
  // than a day gone by and draws a new offer.
  lastTimeDailyOffer = time && time->is_number_integer() ? time->get<std::int64_t>() : 0;
  const auto stored =
      save->getValueNode(keyOf(StaticVar::keyDataSave::DailyOfferDataSave), engine::Json());
  if (stored) dailyOfferGroupCurrent = getDailyOfferGroupByJson(*stored);
  if (!dailyOfferGroupCurrent) {
    if (stored) engine::console::warning(describe() + ": the stored daily offer does not read; a new one is drawn");
    spawnNewDailyOffer();
  }
}

void ShopController::spawnNewDailyOffer() {
  SaveGame* save = SaveGame::instance->get();
  const auto time = now();
  if (!save || !time) {
    engine::console::error(describe() + ": no save store or clock to draw a daily offer");
    return;
  }
  // Tested before anything is written, so an empty catalogue leaves the stored time and offer
  // untouched. It also keeps the divisor of the modulo below from being 0.
  if (!dailyOfferScriptable || dailyOfferScriptable->dailyOfferGroups.empty()) return;
  const engine::Json stored =
      save->setValueNode(keyOf(StaticVar::keyDataSave::LastTimeDailyOffer), engine::Json(*time), true);
  lastTimeDailyOffer = stored.is_number_integer() ? stored.get<std::int64_t>() : *time;
  const auto& groups = dailyOfferScriptable->dailyOfferGroups;
  // The remainder turns the draw into a valid index: 7321 over 3 groups gives 1.
  const int pick = engine::Engine::current().random().range(0, kOfferDraw) %
                   static_cast<int>(groups.size());
  storeDailyOffer(groups[static_cast<std::size_t>(pick)]);
}

void ShopController::checkTimeChangeDailyOffer() {
  const auto time = now();
  if (!time) return;
  // For an offer drawn at 1000000, the time 1086400 is exactly a day later and keeps it, while
  // 1086401 draws a new one. So does 999999, because the clock then stands before the draw.
  if (*time < lastTimeDailyOffer || *time - lastTimeDailyOffer > kDailyOfferSeconds)
    spawnNewDailyOffer();
}

// The keys written here must match those read in getDailyOfferGroupByJson. The item type is stored
// by name, so reordering the enum does not change the meaning of a saved offer.
engine::Json ShopController::getJsonDailyOfferByObject(const DailyOfferGroup& offer) {
  auto step = [](const DailyOfferData& d) {
    engine::Json gift = engine::Json::object();
    gift["typeItemProduct"] = std::string(engine::enumName(d.giftData.typeItemProduct));
    gift["countValue"] = d.giftData.countValue;
    engine::Json cost = engine::Json::object();
    cost["isUseAdsUnlock"] = d.dataCost.isUseAdsUnlock;
    cost["costValue"] = d.dataCost.costValue;
    engine::Json out = engine::Json::object();
    out["isClaim"] = d.isClaim;
    out["giftData"] = std::move(gift);
    out["dataCost"] = std::move(cost);
    return out;
  };
  engine::Json json = engine::Json::object();
  json["step_1"] = step(offer.step_1);
  json["step_2"] = step(offer.step_2);
  json["step_3"] = step(offer.step_3);
  return json;
}

std::optional<DailyOfferGroup> ShopController::getDailyOfferGroupByJson(const engine::Json& json) {
  if (!json.is_object()) return std::nullopt;
  auto step = [&json](const char* key, DailyOfferData& d) {
    const engine::Json* s = engine::member(json, key);
    // A step that is absent keeps its default values and still counts as read.
    if (!s) return true;  // missing values read as false or 0
    d.isClaim = engine::asBool(engine::member(*s, "isClaim"));
    const engine::Json* gift = engine::member(*s, "giftData");
    const engine::Json* cost = engine::member(*s, "dataCost");
    if (gift) {
      if (const engine::Json* type = engine::member(*gift, "typeItemProduct")) {
        auto member = engine::enumFromName<RewardItemType>(engine::asString(type));
        // One unknown type name rejects the whole group, after which loadDailyOfferInStartPlay
        // draws a new offer. A gift with no type at all keeps the default type.
        if (!member) return false;
        d.giftData.typeItemProduct = *member;
      }
      d.giftData.countValue = engine::asInt(engine::member(*gift, "countValue"));
    }
    if (cost) {
      d.dataCost.isUseAdsUnlock = engine::asBool(engine::member(*cost, "isUseAdsUnlock"));
      d.dataCost.costValue = engine::asInt(engine::member(*cost, "costValue"));
    }
    return true;
  };
  // Filled as a local, so a failure in a later step returns none and not a half-read offer.
  DailyOfferGroup group;
  if (!step("step_1", group.step_1) || !step("step_2", group.step_2) ||
      !step("step_3", group.step_3))
    return std::nullopt;
  return group;
}

// Keeps the order of the array, one number per element; anything that is not an array gives an
// empty list.
std::vector<int> ShopController::getArraySave(const engine::Json& json) {
  std::vector<int> out;
  if (json.is_array())
    for (const auto& item : json) out.push_back(engine::asInt(item));
  return out;
}

}  // namespace game

/*
 * Checks the data assets the game ships with and the small classes that read them. The Catalogue
 * tests load the real assets and compare them with each other: heroes against themes, stickers
 * against heroes, settings against their full list of fields. The remaining tests build records by
 * hand and pin down single rules, such as the epic rate draw, the sticker lock and the fall-back
 * for unknown names. Random draws are scripted and console lines are counted, so both results and
 * complaints are exact.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/CharacterModelData.h"
#include "game/persistence/DailyBonusDataScriptable.h"
#include "game/persistence/DailyOfferScriptable.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/persistence/EggModelData.h"
#include "game/persistence/ModelsList.h"
#include "game/persistence/StaticVar.h"
#include "game/persistence/StickerData.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;

struct Catalogue : ::testing::Test {
  World w;
  template <class T>
  T* asset(const std::string& name) {
    // The result can be null, so the tests assert on the pointer before they read through it.
    return w.engine().service<engine::Resources>().dataAsset<T>(name);
  }
  Json text(const std::string& name) {
    // A text that cannot be loaded becomes a null Json with size 0 and no members, so the size and
    // name checks fail on it instead of reading an empty optional.
    return StaticVar::loadTextData("data/" + name + ".json").value_or(Json());
  }
};

// Shows that the heroes listed by the themes and the hero templates are the same set. Each listed
// id must have a template and may be listed once; with that, equal sizes at the end mean that no
// template is left without a theme.
TEST_F(Catalogue, EveryThemeHasItsHeroesAndEggTemplate) {
  auto* eggs = asset<EggModelData>("EggModelData");
  auto* characters = asset<CharacterModelData>("CharacterModelData");
  ASSERT_TRUE(eggs && characters);
  std::set<std::string> templates;
  for (auto& t : characters->characterModels) templates.insert(t.name);
  // Lives outside the loop over the themes, so a hero listed by two different themes is caught as
  // well as one listed twice in the same theme.
  std::set<std::string> seen;
  // Walks the enum itself, so a newly added egg type fails here until its theme asset and its egg
  // template exist.
  for (const auto& member : enumInfo(EggType{}).members()) {
    if (member.name == "None") continue;
    SCOPED_TRACE(member.name);
    auto* theme = asset<EggHeroDataScriptable>("eggs/EggHeroData_" + member.name);
    ASSERT_NE(theme, nullptr);
    // The asset is found by its file name; this makes sure the type stored inside it agrees with
    // that name.
    EXPECT_EQ(engine::enumName(theme->eggType), member.name);
    // Together with exactly two epic heroes this asks for at least four normal ones per theme.
    EXPECT_GE(theme->heroNormalIds.size() + theme->heroEpicIds.size(), 6u);
    EXPECT_EQ(theme->heroEpicIds.size(), 2u);
    EXPECT_LE(theme->rangeRateEpicHero.x, theme->rangeRateEpicHero.y);
    for (const auto* ids : {&theme->heroNormalIds, &theme->heroEpicIds})
      for (const auto& id : *ids) {
        EXPECT_TRUE(seen.insert(id).second) << id << " is listed twice";
        EXPECT_TRUE(templates.count(id)) << id << " has no hero template";
      }
    bool hasEgg = false;
    for (auto& t : eggs->eggModels) hasEgg |= t.name == "Egg_" + member.name;
    EXPECT_TRUE(hasEgg);
  }
  EXPECT_EQ(seen.size(), templates.size());
}

TEST_F(Catalogue, HeroesHaveFourToSixPartsAndOfferStickersThatExist) {
  Json heroes = text("HeroModelData")["heroModels"];
  // The hero texts and the hero templates are separate lists that must have the same length. The
  // assertion also keeps the loop below from passing on an empty or missing text.
  ASSERT_EQ(heroes.size(), asset<CharacterModelData>("CharacterModelData")->characterModels.size());
  int stickerAssets = 0;
  std::set<std::string> checked;
  for (const auto& hero : heroes) {
    SCOPED_TRACE(hero["heroId"].get<std::string>());
    EXPECT_GE(hero["bodyParts"].size(), 4u);
    EXPECT_LE(hero["bodyParts"].size(), 6u);
    for (const auto& id : hero["stickers"]) {
      // Several heroes may offer the same sticker. Skipping ids already checked makes
      // stickerAssets a count of distinct stickers, not of mentions.
      if (!checked.insert(id.get<std::string>()).second) continue;
      auto* sticker = asset<StickerData>("stickers/" + id.get<std::string>());
      ASSERT_NE(sticker, nullptr) << id;
      EXPECT_EQ(sticker->stickerId, id.get<std::string>());
      ++stickerAssets;
    }
  }
  // A lower bound, because without it heroes with empty sticker lists would pass the loop
  // unnoticed.
  EXPECT_GE(stickerAssets, 12);
  // Loading the assets above must not have logged a complaint about a data asset.
  EXPECT_EQ(w.console().count("data asset"), 0);
}

TEST_F(Catalogue, DailyRewardsAndTheThreeStepOffer) {
  auto* daily = asset<DailyBonusDataScriptable>("DailyBonusData");
  ASSERT_NE(daily, nullptr);
  // Asserted, not just expected, because entry 6 is read by index below.
  ASSERT_EQ(daily->dailyBonusDatas.size(), 7u);
  EXPECT_EQ(daily->dailyBonusDatas[0].dayId, "Day 1");
  EXPECT_TRUE(daily->dailyBonusDatas[6].isGiftCash);
  auto* offer = asset<DailyOfferScriptable>("DailyOfferData");
  ASSERT_NE(offer, nullptr);
  ASSERT_EQ(offer->dailyOfferGroups.size(), 1u);
  const DailyOfferGroup& group = offer->dailyOfferGroups[0];
  EXPECT_EQ(group.step_1.giftData.typeItemProduct, RewardItemType::Coin);
  EXPECT_EQ(group.step_2.giftData.typeItemProduct, RewardItemType::Hint);
  EXPECT_TRUE(group.step_2.dataCost.isUseAdsUnlock);
  EXPECT_EQ(group.step_3.dataCost.costValue, 100);
}

TEST_F(Catalogue, KitSettingsCarryEveryField) {
  // Collects the member names in the order in which the object holds them. Comparing the result
  // with a list therefore fixes the order of the fields as well as their presence, and a renamed,
  // added or moved field fails.
  auto names = [](const Json& object) {
    std::vector<std::string> out;
    for (const auto& [key, value] : object.items()) out.push_back(key);
    return out;
  };
  EXPECT_EQ(
      names(text("CommonSettingsData")),
      (std::vector<std::string>{"GameID", "BuildInforUrl", "EnableProductBuild",
                                "DisableAllDebugMode", "DisableAllDebugLog", "DisableInGameDebug",
                                "PolicyLink", "TermOfService", "PackageNameIOS", "CustomNameBuild",
                                "CustomPathBuild", "EnableCheckNetworkReachability",
                                "EnableCheckInternetConnection", "IntervalCheckConnection"}));
  EXPECT_EQ(
      names(text("FirebaseSettingsData")),
      (std::vector<std::string>{
          "debugMode", "enableFirebase", "enableRemoteConfig", "enableAnalytics", "enableFCM",
          "enableAppsFlyer", "enableAppsFlyerPaidEvent", "enableAppsFlyerAllEvent", "enableAdjust",
          "adjustCSV", "adjustAppToken", "adjustEnvironment", "versionForceUpdate",
          "firstLevelShowRate", "numberLevelBetweenShowRate", "enableTutorial",
          "notificationPermissionsAndroid", "CustomRemoteConfigs", "CustomAdjustEvents"}));
  Json ads = text("AdSettingsData");
  EXPECT_EQ(names(ads), (std::vector<std::string>{"mediationSettings",
                                                  "advertiserSettings",
                                                  "consentCanvas",
                                                  "consentPopup",
                                                  "enableTestAllDevices",
                                                  "debugMode",
                                                  "debugLog",
                                                  "enableATT",
                                                  "useAdmobNativeAd",
                                                  "useMrecAd",
                                                  "useAmazonAd",
                                                  "nativePopupText",
                                                  "externalFileUrl",
                                                  "IntervalAppOpenFromStart",
                                                  "IntervalBetweenAppOpen",
                                                  "IntervalBetweenAppOpenInterstitial",
                                                  "IntervalBetweenAppOpenRewarded",
                                                  "IntervalInterstitialFromStart",
                                                  "IntervalBetweenInterstitial",
                                                  "IntervalBetweenInterstitialRewarded",
                                                  "IntervalBetweenInterstitialAppOpen",
                                                  "MaxRetryLoadAd",
                                                  "WaitAdditionRetryLoadAd",
                                                  "enableLoadingShow",
                                                  "timeLoadingShow",
                                                  "disableAutoShowAppOpenWhenAppPause",
                                                  "bannerType",
                                                  "bannerPosition",
                                                  "useAdmobCollapsibleBanner",
                                                  "intervalCollapsibleBannerFromStart",
                                                  "hideBannerWhenShowAppOpen",
                                                  "hideBannerWhenShowInterstitial",
                                                  "hideBannerWhenShowRewarded",
                                                  "intervalBetweenCollapsibleBanner",
                                                  "loadAdsType",
                                                  "appOpenLoadManual",
                                                  "rewardLoadManual",
                                                  "interLoadManual",
                                                  "mrecLoadManual",
                                                  "nativeLoadManual",
                                                  "enableAppLovinMediationsDebug",
                                                  "mrecPosition",
                                                  "adAmazon"}));
  // For the nested objects the number of fields is checked but not their names.
  EXPECT_EQ(names(ads["adAmazon"]).size(), 7u);
  EXPECT_EQ(names(ads["advertiserSettings"][0]["platformSettings"][0]).size(), 16u);
  // The position counts here: the entry is expected second in the array.
  EXPECT_EQ(ads["mediationSettings"][1]["advertiserName"], "AppLovin");
}

// The rate is the smaller bound plus the draw modulo the number of values in the range, both ends
// included. For 0..100 that is 101 values, so a draw of 99999 gives 9 and a draw of 100 still
// gives 100. Bounds in the wrong order are swapped: 10 and 3 span 8 values, so a draw of 7 gives
// 10 and a draw of 8 wraps round to 3.
TEST(EggHeroData, EpicRateStaysInsideItsRangeWithoutDividingByZero) {
  World w;
  struct Row {
    int x, y;
    double draw;
    int rate;
  };
  // Equal bounds leave one value, so any draw gives 5. The full int range spans 2^32 values, a
  // count that no 32-bit integer holds, so the width has to be computed in a wider type; a 32-bit
  // width would wrap to 0 and the modulo would divide by zero.
  for (auto [x, y, draw, rate] :
       {Row{5, 5, 0, 5}, Row{5, 5, 99999, 5}, Row{0, 100, 99999, 99999 % 101},
        Row{0, 100, 100, 100}, Row{10, 3, 7, 10}, Row{10, 3, 8, 3},
        Row{INT32_MIN, INT32_MAX, 99999, INT32_MIN + 99999},
        Row{INT32_MAX, INT32_MIN, 0, INT32_MIN}}) {
    EggHeroDataScriptable data;
    data.rangeRateEpicHero = {x, y};
    // Sets the value of the next draw, which makes the expected rate exact.
    w.random().script({draw});
    EXPECT_EQ(data.randomEpicRate(), rate) << x << ".." << y << " draw " << draw;
  }
  EXPECT_EQ(EggHeroDataScriptable{}.rangeRateEpicHero.y, 100);
}

// The unlock has to be committed by unlockSticker itself, since nothing else commits before the
// relaunch drops what is pending.
TEST(StickerUnlock, SurvivesAKillWithoutAnotherCommit) {
  World w;
  StickerData sticker = StickerData::fromJson(Json::parse(R"({"stickerId":"Sticker_Crown"})"));
  sticker.unlockSticker();
  w.relaunch();
  auto& store = w.engine().service<engine::KeyValueStore>();
  EXPECT_TRUE(store.has("Sticker_Crown_StickerUnlock"));
  // The stored value is 0, so an unlocked sticker is recognised by the presence of its key and not
  // by a nonzero value. The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.getInt("Sticker_Crown_StickerUnlock", -1), 0);
}

// A sticker is usable when it is not locked by ads, when its unlock key exists, or when it is an
// eye sticker and the remote switch is not on. The rows go through these cases; the switch makes a
// difference just for ad-locked eye stickers without a key.
TEST(StickerLock, AdLockedStickersNeedTheirKeyAndEyeStickersOnlyWhileTheSwitchIsOn) {
  World w;
  auto& hubObject = engine::SceneObject::create("OrvFirebase");
  auto& hub = hubObject.addComponent<OrvFirebase>();
  // The hub and its remote config are wired by hand, because the switch is read through these
  // references and no start-up sequence runs here.
  OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
  auto& rc = hubObject.addComponent<OrvRemoteConfig>();
  hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  engine::SceneObject::create("AdsController").addComponent<AdsController>();
  auto& store = w.engine().service<engine::KeyValueStore>();
  struct Row {
    bool lockByAds, eye;
    const char* eyeStickerAds;  // remote text; null: not listed
    bool unlocked, usable;
  };
  for (auto [lockByAds, eye, eyeStickerAds, unlocked, usable] : {
           Row{false, false, "True", false, true},
           Row{false, true, "True", false, true},
           Row{true, false, "False", false, false},
           Row{true, false, "False", true, true},
           Row{true, true, "False", false, true},
           Row{true, true, nullptr, false, true},  // a key never set remotely reads off
           Row{true, true, "True", false, false},
           Row{true, true, "True", true, true},
       }) {
    // Starts each row with an empty list, so the switch of the row before does not carry over.
    // With a null text the list stays empty, which stands for a key that was not delivered.
    rc.customRemoteConfigs = OrvRemoteConfig::Entries{};
    if (eyeStickerAds)
      rc.customRemoteConfigs->push_back(std::make_shared<CustomRemoteConfig>(
          CustomRemoteConfig{"eye_sticker_ads", eyeStickerAds}));
    StickerData sticker;
    sticker.stickerId = "Sticker_Eye";
    sticker.isLockByAds = lockByAds;
    sticker.isEyeSticker = eye;
    // All rows use the same sticker id and so the same key; an unlock from an earlier row would
    // otherwise still count.
    store.deleteKey(sticker.unlockKey());
    if (unlocked) sticker.unlockSticker();
    EXPECT_EQ(sticker.checkUnlock(), usable)
        << lockByAds << eye << (eyeStickerAds ? eyeStickerAds : "-") << unlocked;
  }
}

TEST(StickerLock, WithoutAnAdControllerAnEyeStickerIsFreeWithOneLine) {
  World w;
  StickerData sticker;
  sticker.stickerId = "Sticker_Eye";
  sticker.isLockByAds = true;
  sticker.isEyeSticker = true;
  EXPECT_TRUE(sticker.checkUnlock());
  EXPECT_EQ(w.console().count("StickerData: no AdsController; eye_sticker_ads reads false"), 1);
  // An ordinary sticker does not depend on the switch, so the missing controller does not free it
  // and the ad lock holds.
  sticker.isEyeSticker = false;
  EXPECT_FALSE(sticker.checkUnlock());
}

// The value is 20 plus 5 for each full pair of days before it, in integer division: index 1 gives
// 20, index 2 gives 25, and index 99 gives 20 + 5 * 49 = 265. The day text counts from 1, one
// ahead of the index.
TEST(DailyBonusFill, PaysTwentyAndFiveMoreEverySecondDay) {
  DailyBonusDataScriptable data;
  data.initData();
  ASSERT_EQ(data.dailyBonusDatas.size(), 100u);
  EXPECT_EQ(data.dailyBonusDatas[0].cashValue, 20);
  EXPECT_EQ(data.dailyBonusDatas[1].cashValue, 20);
  EXPECT_EQ(data.dailyBonusDatas[2].cashValue, 25);
  EXPECT_EQ(data.dailyBonusDatas[99].cashValue, 265);
  EXPECT_EQ(data.dailyBonusDatas[99].dayId, "Day 100");
}

// A record is still produced when a field is unknown, missing or unresolvable; that field takes
// its default and the other fields are read as usual.
TEST(AssetRecords, UnknownMemberNamesFallBackWithOneLine) {
  World w;
  RewardItemData gift = RewardItemData::fromJson(Json::parse(R"({"typeItemProduct":"Gem"})"));
  EXPECT_EQ(gift.typeItemProduct, RewardItemType::None);
  EXPECT_EQ(w.console().count(
                "RewardItemData.typeItemProduct: \"Gem\" is not a member of RewardItemType"),
            1);
  // The type may also be given as a number, which is accepted if a member has that value.
  EXPECT_EQ(RewardItemData::fromJson(Json::parse(R"({"typeItemProduct":3})")).typeItemProduct,
            RewardItemType::Hint);
  EXPECT_EQ(RewardItemData::fromJson(Json::parse(R"({"typeItemProduct":1})")).typeItemProduct,
            RewardItemType::None);  // 1 names no member
  // An icon path that leads nowhere leaves the icon empty, the whole number 2 is read as a float,
  // and the absent sizeIcon takes its default of 1.
  StickerData sticker = StickerData::fromJson(
      Json::parse(R"({"stickerId":"S","stickerIcon":"Sprites/Nowhere","sizeDecal":2})"));
  EXPECT_FALSE(sticker.stickerIcon);
  EXPECT_EQ(sticker.sizeDecal, 2.0f);
  EXPECT_EQ(sticker.sizeIcon, 1.0f);
  DailyOfferData empty = DailyOfferData::fromJson(Json::parse("{}"));
  EXPECT_EQ(empty.dataCost.costValue, 0);
  EXPECT_FALSE(empty.isClaim);
}

// The lookup has to cope with names that are not there and with references whose object has been
// destroyed; both give null.
TEST(ModelsListLookup, FirstModelByName) {
  World w;
  auto& list = engine::SceneObject::create("ModelsList").addComponent<ModelsList>();
  std::vector<engine::Ref<engine::SceneObject>> models{&engine::SceneObject::create("a"),
                                                       &engine::SceneObject::create("b")};
  EXPECT_EQ(list.getModelByName(models, "b"), models[1].get());
  EXPECT_EQ(list.getModelByName(models, "c"), nullptr);
  engine::destroy(*models[1]);
  // Destruction is completed by the frame. Afterwards the list still has two entries, but the
  // second no longer refers to a live object and must be skipped.
  w.frame();
  EXPECT_EQ(list.getModelByName(models, "b"), nullptr);
  EXPECT_EQ(ModelsList::instance->get(), &list);
}

}  // namespace
}  // namespace game

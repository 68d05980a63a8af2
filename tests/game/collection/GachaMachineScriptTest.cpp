/*
 * Checks how the gacha machine decides which eggs come out and which themes are unlocked. Themes
 * are mostly handled as positions in the unlock order, and the save holds those positions along
 * with the welcome record and the roll counter. The roll itself is a static function from state to
 * new state, so it is tested as a table, while the fixture tests cover reading that state from the
 * save and writing it back. Scripted draws fix the random picks, and values in the save that
 * cannot be used must be ignored but left in place.
 */
#include "game/collection/GachaMachineScript.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;
using RollState = GachaMachineScript::RollState;
using Available = std::vector<std::pair<EggType, int>>;

// Expected results are positions in this list: 0 is Zoos, 1 Dragon, 2 SuperHero and 3 Dinosaurs.
const std::vector<EggType> kOrder = {EggType::Zoos,      EggType::Dragon,   EggType::SuperHero,
                                     EggType::Dinosaurs, EggType::Princess, EggType::Trans,
                                     EggType::Halloween, EggType::Monster};

constexpr int kShuffleDraws = 2000;  // 1000 swaps of two draws

// A free pick is a draw modulo the number of unlocked themes: with two unlocked, the draws 0, 1
// and 3 give positions 0, 1 and 1. A welcome batch needs no pick at all, since its three eggs are
// of the newly unlocked theme.
TEST(EggRoll, UnlockStatesFlagsAndDrawsGiveTheEggsAndTheCounters) {
  struct Row {
    const char* what;
    int unlocked;  // themes of the order unlocked
    Available available;
    // A welcome count of 0 means the batch is still owed. Giving it raises that count and leaves
    // the rolls alone, so 2, 0, 4 becomes 2, 1, 4; rolling for more eggs raises only the last
    // number.
    RollState state;  // welcome type, welcome count, rolls since the unlock
    // When both are set and the welcome batch was given already, the result is nothing at all; the
    // roll does not fall through to more eggs.
    bool unlockNew, rollMore;
    std::vector<double> draws;    // picks
    // Only one row sets these: draws 0 and 2 swap the first and last place, so positions 0, 1, 2
    // come out as 2, 1, 0.
    std::vector<double> shuffle;  // first shuffle draws (the rest 0: no swap)
    std::vector<int> indexes;
    // Also decides whether the result is shuffled: rows without it script no shuffle draws. It can
    // be true with an empty result, when picks were guaranteed but no theme is unlocked.
    bool rolled;
    RollState after;
  } rows[] = {
      {"welcome batch of the theme unlocked last",
       3,
       {},
       {2, 0, 4},
       true,
       false,
       {},
       {},
       {2, 2, 2},
       true,
       {2, 1, 4}},
      {"welcome batch given already: nothing",
       3,
       {},
       {2, 1, 0},
       true,
       true,
       {},
       {},
       {},
       false,
       {2, 1, 0}},
      {"welcome position outside the order: nothing",
       3,
       {},
       {9, 0, 0},
       true,
       false,
       {},
       {},
       {},
       false,
       {9, 0, 0}},
      {"no flag: nothing", 3, {}, {2, 0, 0}, false, false, {}, {}, {}, false, {2, 0, 0}},
      {"more eggs, no guarantee: three free picks",
       2,
       {},
       {0, 1, 0},
       false,
       true,
       {0, 1, 3},
       {},
       {0, 1, 1},
       false,
       {0, 1, 1}},
      {"more eggs, three guaranteed from a pool of three",
       3,
       {{EggType::Zoos, 1}, {EggType::Dragon, 1}, {EggType::SuperHero, 1}},
       {2, 1, 0},
       false,
       true,
       {2, 1, 5},
       {0, 2},
       {2, 1, 0},
       true,
       {2, 1, 1}},
      {"pool smaller than the guarantee: the rest free",
       4,
       {{EggType::Dragon, 1}},
       {3, 1, 0},
       false,
       true,
       {0, 0, 6},
       {},
       {0, 1, 2},
       true,
       {3, 1, 1}},
      {"empty pool with a guarantee: free picks, rolled",
       3,
       {},
       {2, 1, 0},
       false,
       true,
       {1, 1, 1},
       {},
       {1, 1, 1},
       true,
       {2, 1, 1}},
      {"nothing unlocked: free picks give none",
       0,
       {},
       {0, 1, 0},
       false,
       true,
       {},
       {},
       {},
       false,
       {0, 1, 1}},
      {"a guaranteed pick of nothing unlocked gives none",
       0,
       {},
       {2, 1, 5},
       false,
       true,
       {},
       {},
       {},
       true,
       {2, 1, 6}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // A new world per row keeps draws scripted for one row from reaching the next if a roll uses
    // fewer than expected.
    World w;
    // Themes unlock in order, so the unlocked ones are a prefix of it and a position means the
    // same in both lists.
    std::vector<EggType> actives(kOrder.begin(), kOrder.begin() + row.unlocked);
    std::vector<double> draws = row.draws;
    if (row.rolled) {
      draws.insert(draws.end(), row.shuffle.begin(), row.shuffle.end());
      // Fills the shuffle up to its full 2000 draws with zeros, which swap a place with itself. An
      // empty result has nothing to shuffle and draws nothing.
      if (!row.indexes.empty()) draws.resize(row.draws.size() + kShuffleDraws, 0);
    }
    for (double d : draws) w.random().scriptValue(d);
    const auto before = w.random().draws();
    auto roll = GachaMachineScript::rollEggGacha(kOrder, actives, row.available, row.state,
                                                 row.unlockNew, row.rollMore);
    EXPECT_EQ(roll.result.activeIndexes, row.indexes);
    EXPECT_EQ(roll.result.isRolled, row.rolled);
    // One flag per theme of the whole order, not per egg or per unlocked theme, and none of them
    // set by the roll.
    EXPECT_EQ(roll.result.fixedEpicFlags, std::vector<bool>(kOrder.size(), false));
    EXPECT_EQ(roll.state.unlockNewType, row.after.unlockNewType);
    EXPECT_EQ(roll.state.unlockNewCount, row.after.unlockNewCount);
    EXPECT_EQ(roll.state.rollCount, row.after.rollCount);
    EXPECT_EQ(w.random().draws() - before, draws.size());  // every draw scripted, no more
  }
}

// The number of guaranteed picks depends on the position of the last unlocked theme and on which
// roll since then it is. Position 8 still has one at roll 3 and none at roll 4. Positions without
// an entry, such as 9 and -1, guarantee nothing.
TEST(EggRoll, GuaranteedPicksFollowTheThemeUnlockedLastAndTheRollsSince) {
  struct Row {
    int type, roll, picks;
  } rows[] = {{0, 1, 0}, {1, 1, 0}, {2, 1, 3}, {3, 9, 3}, {4, 1, 2}, {6, 2, 1},
              {5, 3, 0}, {7, 1, 1}, {8, 3, 1}, {8, 4, 0}, {9, 1, 0}, {-1, 1, 0}};
  for (auto [type, roll, picks] : rows)
    EXPECT_EQ(GachaMachineScript::guaranteedPicks(type, roll), picks) << type << " " << roll;
}

// Names are read from the front, and reading stops at the first entry that is no known theme:
// Zoos, Nope, Dragon gives Zoos alone. If that leaves no theme, the result is nullopt and not an
// empty order, which tells the caller to keep the one it has.
TEST(EggOrder, ARemoteOrderReplacesTheScenesOnlyWhenItNamesThemes) {
  using Order = std::vector<EggType>;
  struct Row {
    const char* text;
    std::optional<Order> order;
  } rows[] = {
      {"", std::nullopt},
      {"not json", std::nullopt},
      {"[]", std::nullopt},
      {R"({"a":"Zoos"})", std::nullopt},
      {R"(["Nope","Zoos"])", std::nullopt},  // nothing read: the scene's stays
      {R"([1,"Zoos"])", std::nullopt},
      {R"(["Zoos","Dragon"])", Order{EggType::Zoos, EggType::Dragon}},
      {R"(["Zoos","Nope","Dragon"])", Order{EggType::Zoos}},
      {R"(["zoos"])", std::nullopt},  // names match exactly
      {R"(["Zoos","Dragon","Zoos","Monster"])",
       Order{EggType::Zoos, EggType::Dragon, EggType::Monster}},  // first place kept
  };
  World w;
  for (const auto& row : rows)
    EXPECT_EQ(GachaMachineScript::parseEggOrder(row.text), row.order) << row.text;
}

struct Machine : ::testing::Test {
  // The save must exist before its instance is read on the next line. The short order of three
  // themes leaves room for positions that are out of range.
  Machine() {
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    save = SaveGame::instance->get();
    gacha = &engine::SceneObject::create("GachaMachine").addComponent<GachaMachineScript>();
    gacha->unlockOrderEggType = {EggType::Zoos, EggType::Dragon, EggType::SuperHero};
  }
  Json stored(const char* member) { return save->getValueNode(member, Json()).value_or(Json()); }
  World w;
  SaveGame* save = nullptr;
  GachaMachineScript* gacha = nullptr;
};

// Of the six stored entries only 0 and 1 are whole numbers inside the order. The rest are passed
// over when reading, and an unlock appends its own position without tidying up the others.
TEST_F(Machine, StoredPositionsOutsideTheOrderAreSkippedAndNeverRewritten) {
  const Json positions = Json::parse(R"([0, 7, "x", -1, 1, 2.5])");
  save->setValueNode("EggTypeUnlockByIndex", positions, true);
  gacha->getEggTypeUnlock();
  EXPECT_EQ(gacha->eggTypeActives, (std::vector<EggType>{EggType::Zoos, EggType::Dragon}));
  EXPECT_EQ(gacha->getEggProcessUnlock(), EggType::SuperHero);
  EXPECT_EQ(stored("EggTypeUnlockByIndex"), positions);

  gacha->unlockNewEgg(EggType::Monster);  // not in the order: nothing stored
  EXPECT_EQ(stored("EggTypeUnlockByIndex"), positions);
  gacha->unlockNewEgg(EggType::SuperHero);
  EXPECT_EQ(stored("EggTypeUnlockByIndex"), Json::parse(R"([0, 7, "x", -1, 1, 2.5, 2])"));
  EXPECT_EQ(gacha->getEggProcessUnlock(), EggType::None);
}

TEST_F(Machine, TheRollStoresItsCountersAndLeavesABadWelcomeRecordAsItIs) {
  gacha->getEggTypeUnlock();  // a fresh save: the first theme only
  ASSERT_EQ(gacha->eggTypeActives, std::vector<EggType>{EggType::Zoos});
  // The welcome batch is shuffled like a roll. Its eggs are all of one theme, so the order cannot
  // matter, but the draws are still made and are scripted here.
  for (int i = 0; i < kShuffleDraws; ++i) w.random().scriptValue(0);
  EggRollResult welcome = gacha->getEggGacha(true, false);
  EXPECT_EQ(welcome.activeIndexes, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(stored("EggTypeUnlockNewByIndex"), Json::parse(R"({"EggType":0,"Count":1})"));
  EXPECT_EQ(stored("EggRollCountByType"), 0);
  EXPECT_TRUE(gacha->getEggGacha(true, false).activeIndexes.empty());  // once per unlock

  // A list where an object is expected. No welcome batch can be read from it, yet rolling for more
  // eggs still works and advances its own counter without repairing the record.
  const Json bad = Json::parse(R"([3])");
  save->setValueNode("EggTypeUnlockNewByIndex", bad, true);
  EXPECT_TRUE(gacha->getEggGacha(true, false).activeIndexes.empty());
  EXPECT_EQ(stored("EggTypeUnlockNewByIndex"), bad);
  // No draws are scripted because only Zoos is unlocked, so any draw picks position 0.
  EggRollResult more = gacha->getEggGacha(false, true);  // three free picks of Zoos
  EXPECT_EQ(more.activeIndexes, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(stored("EggRollCountByType"), 1);
  EXPECT_EQ(stored("EggTypeUnlockNewByIndex"), bad);
}

// Asking too early must leave the flag unset, so that a later call can still pick up the remote
// order.
TEST_F(Machine, TheRemoteOrderIsReadOnceThereIsAnAdControllerAndOnlyWhenItNamesThemes) {
  gacha->isLoadEggOrder = false;
  gacha->loadEggOrder();  // no ad controller yet: read at a later call
  EXPECT_FALSE(gacha->isLoadEggOrder);
  auto& hubObject = engine::SceneObject::create("OrvFirebase");
  auto& hub = hubObject.addComponent<OrvFirebase>();
  OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
  auto& rc = hubObject.addComponent<OrvRemoteConfig>();
  hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  engine::SceneObject::create("AdsController").addComponent<AdsController>();
  // A copy, because a successful load overwrites the machine's own list and the loop needs the
  // original again.
  const std::vector<EggType> scene = gacha->unlockOrderEggType;
  for (auto [text, order] : {std::pair<const char*, std::vector<EggType>>{R"(["Nope"])", scene},
                             {"", scene},
                             {R"(["Monster","Zoos"])", {EggType::Monster, EggType::Zoos}}}) {
    rc.customRemoteConfigs = OrvRemoteConfig::Entries{
        std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{"order_egg", text})};
    gacha->unlockOrderEggType = scene;
    // The flag and the order are both put back, so each text starts as if nothing had been loaded.
    // The flag ends up set even when the text names no theme and the scene's order stays.
    gacha->isLoadEggOrder = false;
    gacha->loadEggOrder();
    EXPECT_TRUE(gacha->isLoadEggOrder);
    EXPECT_EQ(gacha->unlockOrderEggType, order) << text;
  }
}

TEST_F(Machine, ADispensedEggTakesItsRolledThemeOrAFreePickAndNoneWithoutThemes) {
  gacha->eggTypeActives = {EggType::Zoos, EggType::Dragon};
  // The roll holds positions for two eggs: 1 is Dragon, while 5 lies beyond the two active themes.
  EggRollResult roll{true, {1, 5}, {}, {}};
  EXPECT_EQ(gacha->pickDispenseTheme(roll, 0), EggType::Dragon);
  // Scripted only after the first pick, which takes its theme from the roll. The two free picks
  // then give 3 mod 2 = 1, Dragon, and 2 mod 2 = 0, Zoos.
  w.random().script({3, 2});
  EXPECT_EQ(gacha->pickDispenseTheme(roll, 1), EggType::Dragon);  // position 5: a free pick
  EXPECT_EQ(gacha->pickDispenseTheme(roll, 2), EggType::Zoos);    // beyond the roll
  gacha->eggTypeActives.clear();
  // Without active themes even the valid position 1 of the roll has nothing to refer to, and a
  // free pick has nothing to choose from.
  EXPECT_EQ(gacha->pickDispenseTheme(roll, 0), std::nullopt);
}

// The total is divided by the number of unlocked themes, rounding down, and a theme without a
// template leaves its share unfilled. With 17 eggs and two themes Zoos gets 8, and Dragon's 8 are
// not passed on to it.
TEST_F(Machine, TheMachineFillsWithAnEqualShareOfDecorativeEggsPerUnlockedTheme) {
  w.engine().templates().define("Decor_Zoos",
                                [](engine::SceneObject* parent) -> engine::SceneObject& {
                                  auto& o = engine::SceneObject::create("Decor_Zoos", parent);
                                  o.addComponent<engine::Rigidbody>();
                                  return o;
                                });
  gacha->eggZoos = {"Decor_Zoos"};  // Dragon has no decorative template: skipped
  auto& holder = engine::SceneObject::create("EggIdle");
  gacha->eggIdle = engine::Ref<engine::SceneObject>(holder);
  // Only the save is set; filling the machine has to read the unlocked themes itself, as the check
  // on the active list confirms.
  save->setValueNode("EggTypeUnlockByIndex", Json::parse("[0,1]"), true);
  w.random().scriptValue(17);  // 17 eggs shared by two themes: 8 each
  gacha->spawnEgg();
  EXPECT_EQ(gacha->eggTypeActives, (std::vector<EggType>{EggType::Zoos, EggType::Dragon}));
  ASSERT_EQ(gacha->eggRigidbody.size(), 8u);
  EXPECT_EQ(holder.transform().childCount(), 8);
  for (auto& body : gacha->eggRigidbody) EXPECT_TRUE(body->gameObject().activeSelf());

  w.random().scriptValue(19);
  gacha->spawnEgg();  // a refill replaces the eggs inside
  // The eggs that were replaced are still children of the holder until a frame has passed, so the
  // child count is only meaningful after it. The new total of 19 gives 9 for Zoos.
  w.frame();
  EXPECT_EQ(gacha->eggRigidbody.size(), 9u);
  EXPECT_EQ(holder.transform().childCount(), 9);
  gacha->clearEgg();
  w.frame();
  EXPECT_TRUE(gacha->eggRigidbody.empty());
  EXPECT_EQ(holder.transform().childCount(), 0);
}

}  // namespace
}  // namespace game

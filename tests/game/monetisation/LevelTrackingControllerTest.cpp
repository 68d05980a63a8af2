/*
 * Checks the per-level counters: a Campaign record exists from the start, but changes reach it
 * only once changeLevelTrackingData has made it current. After that, counters are changed by field
 * name, or by SaveGame when the cash changes, and starting the level again sets them back to zero.
 */
#include "game/monetisation/LevelTrackingController.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/persistence/SaveGame.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

struct Levels : ::testing::Test {
  // Declared before levels because members are initialised in this order and the scene object
  // needs a world to be created in.
  World w;
  LevelTrackingController& levels =
      engine::SceneObject::create("levels").addComponent<LevelTrackingController>();
  // Dereferences a pointer that is null until a level has started, so call
  // changeLevelTrackingData(Campaign) first.
  LevelTrackingData& current() { return *levels.levelTrackingDataCurrent; }
};

TEST_F(Levels, NothingCountsBeforeALevelStarts) {
  ASSERT_EQ(levels.levelTrackingDatas.size(), 1u);
  EXPECT_EQ(levels.levelTrackingDatas[0]->levelTrackingId, LevelTrackingId::Campaign);
  EXPECT_EQ(levels.levelTrackingDataCurrent, nullptr);
  levels.changeValueLevelTracking("play_time", 5);
  EXPECT_EQ(levels.levelTrackingDatas[0]->play_time, 0);
  levels.changeLevelTrackingData(LevelTrackingId::None);
  EXPECT_EQ(levels.levelTrackingDataCurrent, nullptr);
}

TEST_F(Levels, ChangesAreTruncatedTowardZeroAndAddressedByName) {
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  struct Row {
    const char* name;
    double change;
    int after;
  };
  // The rows build on each other. 2.9 adds 2 to 3, -2.9 takes 2 from 5, a name in the wrong case
  // and NaN change nothing, and 1e300 stops at the int limit. The comma expression applies the
  // change before play_time is read.
  for (auto [name, change, after] :
       {Row{"play_time", 1, 1}, Row{"play_time", 1, 2}, Row{"play_time", 1, 3},
        Row{"play_time", 2.9, 5}, Row{"play_time", -2.9, 3}, Row{"Play_Time", 4, 3},
        Row{"play_time", std::numeric_limits<double>::quiet_NaN(), 3},
        Row{"play_time", 1e300, INT32_MAX}})
    EXPECT_EQ((levels.changeValueLevelTracking(name, change), current().play_time), after)
        << name << " " << change;
  levels.changeValueLevelTracking("aoa_show", 1);
  EXPECT_EQ(current().aoa_show, 1);
}

TEST_F(Levels, RevenueKeepsItsFractions) {
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  // Truncated like the int counters, this would add 0 and the next change 1; the float field has
  // to reach 1.75.
  levels.changeValueLevelTracking("revenue_in_level", 0.25);  // one impression below 1
  levels.changeValueLevelTracking("revenue_in_level", 1.5);
  EXPECT_FLOAT_EQ(current().revenue_in_level, 1.75f);
  // Infinity is ignored rather than clamped, since one such value would spoil the sum for the rest
  // of the level.
  levels.changeValueLevelTracking("revenue_in_level", std::numeric_limits<double>::infinity());
  EXPECT_FLOAT_EQ(current().revenue_in_level, 1.75f);
}

TEST_F(Levels, ANewLevelZeroesTheCountersAndNoneLeavesThemAlone) {
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  levels.changeValueLevelTracking("resource_in", 8);
  // None neither clears the counters nor drops the current record, so current() stays valid here.
  levels.changeLevelTrackingData(LevelTrackingId::None);
  EXPECT_EQ(current().resource_in, 8);
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  EXPECT_EQ(current().resource_in, 0);
}

TEST_F(Levels, CoinChangesOfTheSaveStoreLandInTheLevel) {
  engine::SceneObject::create("save").addComponent<SaveGame>();
  SaveGame& save = *SaveGame::instance->get();
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  // Starting from 60, the spending leaves 10 and the reward makes 110. The level records the two
  // amounts separately, and the spent 50 as a positive number.
  save.setKey(60, "Cash");
  EXPECT_TRUE(save.changeCash(-50, "shop", false));
  EXPECT_TRUE(save.changeCash(100, "reward", false));
  EXPECT_EQ(current().resource_out, 50);
  EXPECT_EQ(current().resource_in, 100);
}

TEST_F(Levels, PrintListsEveryCounterInFieldOrder) {
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  levels.changeValueLevelTracking("video_reward", 2);
  current().printData();
  // The whole listing is one console entry, ending in a line break, so a reordered or renamed
  // field makes the count 0.
  EXPECT_EQ(w.console().count("LevelTrackingDataCurrent: Campaign\nresource_in: 0\nresource_out: "
                              "0\nresource_in_type_2: 0\nresource_out_type_2: 0\nplay_time: "
                              "0\ninter_show: 0\nvideo_reward: 2\nbanner_show: 0\nnative_show: "
                              "0\nmrec_show: 0\naoa_show: 0\nrevenue_in_level: 0\n"),
            1);
}

}  // namespace
}  // namespace game

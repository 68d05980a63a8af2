/*
 * Pins down how random numbers are turned into uniform and weighted picks, both through the
 * controller and through the matching StaticVar functions. Each test scripts the next draw and
 * compares the draw counter before and after, so a pick is checked for its result and for how many
 * draws it uses. The last test covers the component itself: one live instance per scene and its
 * repeating call.
 */
#include "game/persistence/NumberListController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "game/persistence/StaticVar.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

struct Picks : ::testing::Test {
  World w;
  // The counter keeps running for the whole World, so tests compare it with a reading taken just
  // before the pick.
  std::uint64_t drawsSince(std::uint64_t before) { return w.random().draws() - before; }
};

TEST_F(Picks, UniformIntegerReducesOneDrawModuloTheCount) {
  struct Row {
    double draw;
    int count, result;
  };
  // The sign of the count is ignored: 99999 modulo 7 is 4 for both 7 and -7. A count of 1 still
  // uses up a draw.
  for (auto [draw, count, result] :
       {Row{99999, 7, 99999 % 7}, Row{12, 5, 2}, Row{4, 1, 0}, Row{99999, -7, 99999 % 7}}) {
    w.random().script({draw});
    auto before = w.random().draws();
    EXPECT_EQ(NumberListController::getNumberRandom(count), result) << count;
    EXPECT_EQ(drawsSince(before), 1u);
  }
  // With a count of 0 there is nothing to choose from, so the answer is 0 and the random sequence
  // is left untouched.
  auto before = w.random().draws();
  EXPECT_EQ(NumberListController::getNumberRandom(0), 0);
  EXPECT_EQ(StaticVar::getRandom(0), 0);
  EXPECT_EQ(drawsSince(before), 0u);
}

// The running sums of 30 and 70 are 30 and 100. A draw of 29 is below 30 and gives index 0, while
// 30 is not below it and gives index 1; 129 is reduced to 29 and gives 0 again.
TEST_F(Picks, WeightedIndexIsTheFirstRunningSumAboveTheDraw) {
  std::vector<int> weights{30, 70};
  struct Row {
    double draw;
    int index;
  };
  // The draw is reduced modulo the total of 100.
  for (auto [draw, index] :
       {Row{0, 0}, Row{29, 0}, Row{30, 1}, Row{99, 1}, Row{129, 0}, Row{99999, 1}}) {
    w.random().script({draw});
    EXPECT_EQ(NumberListController::getRandomNumber(weights), index) << draw;
  }
  // The running sums are 0, 5 and 5. The comparison is strict, so a draw of 0 passes over the
  // entry with weight 0.
  std::vector<int> zeroFirst{0, 5, 0};
  w.random().script({0});
  EXPECT_EQ(NumberListController::getRandomNumber(zeroFirst), 1);
  // k stands in for the total: a draw beyond every running sum gives index 0.
  w.random().script({150});
  EXPECT_EQ(NumberListController::getRandomNumber(weights, 200), 0);
  w.random().script({60});
  EXPECT_EQ(StaticVar::randomNumber(weights), 1);
}

// A total of 0, whether from no weights, zero weights or weights that cancel out, must be caught
// before the modulo.
TEST_F(Picks, WeightsThatAddUpToNothingMakeNoDraw) {
  std::vector<std::vector<int>> cases{{}, {0, 0, 0}, {5, -5}};
  for (const auto& weights : cases) {
    auto before = w.random().draws();
    EXPECT_EQ(NumberListController::getRandomNumber(weights), 0);
    EXPECT_EQ(StaticVar::randomNumber(weights), 0);
    EXPECT_EQ(drawsSince(before), 0u);
  }
  // The sum is 4294967295, beyond a 32-bit int. Added up in a wider type it leaves the draw at
  // 99999, which is below the first weight.
  std::vector<int> huge{INT32_MAX, INT32_MAX, 1};
  w.random().script({99999});
  EXPECT_EQ(NumberListController::getRandomNumber(huge), 0);  // no overflow of the running sum
}

// The second instance takes its whole scene object with it, once a frame has completed the
// destruction. The surviving one has its call scheduled although no gameplay controller exists.
TEST_F(Picks, OneInstancePerSceneAndAnIdleCallOutsideGameplay) {
  auto& first = engine::SceneObject::create("numbers").addComponent<NumberListController>();
  auto& second = engine::SceneObject::create("numbers 2");
  second.addComponent<NumberListController>();
  engine::Ref<engine::SceneObject> secondRef(&second);
  w.frame();
  EXPECT_EQ(NumberListController::instance->get(), &first);
  EXPECT_FALSE(secondRef.valid());
  EXPECT_TRUE(first.isInvoking("setRandomNumber"));
}

}  // namespace
}  // namespace game

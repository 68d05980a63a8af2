/*
 * Checks the random source's bounds, scripted draws, repeatability by seed and guid format.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(Random, RangesAndScriptedDraws) {
  engine::Random r(7);
  for (int i = 0; i < 1000; ++i) {
    float f = r.range(2.0f, 3.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 3.0f);
    int n = r.range(0, 4);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 4);
  }
  EXPECT_EQ(r.range(5, 5), 5);
  r.script({0.25, 3.9});
  auto before = r.draws();
  EXPECT_FLOAT_EQ(r.value(), 0.25f);
  // The scripted number is the result itself, not a fraction of the range, and it is cut rather
  // than rounded: 3.9 gives 3.
  EXPECT_EQ(r.range(0, 10), 3);
  EXPECT_EQ(r.draws(), before + 2);
}

TEST(Random, SameSeedSameRunAndGuidShape) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
  std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  EXPECT_TRUE(std::regex_match(a.guid(), shape));
  auto p = a.onUnitSphere();
  EXPECT_NEAR(p.x * p.x + p.y * p.y + p.z * p.z, 1.0, 1e-5);
}

}  // namespace

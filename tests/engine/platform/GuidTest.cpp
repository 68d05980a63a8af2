/*
 * Checks that each new id takes a single draw from the engine's random source, so ids differ
 * within a run.
 */
#include "engine/platform/Guid.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

TEST(Guid, ComesFromTheEngineRandomSource) {
  std::string first;
  {
    engine::testing::World w(5);
    first = engine::newGuid();
    EXPECT_EQ(w.random().draws(), 1u);
    EXPECT_NE(engine::newGuid(), first);
  }
  engine::testing::World again(5);
  EXPECT_EQ(engine::newGuid(), first);  // a seeded run repeats its ids
}

}  // namespace

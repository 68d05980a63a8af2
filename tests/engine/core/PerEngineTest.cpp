/*
 * Checks that a PerEngine global keeps its value per engine: what the first World changes is gone
 * in the second, which reads 5 and an empty reference again.
 */
#include "engine/core/PerEngine.h"

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace engine::testing {
namespace {

PerEngine<int> counter{5};
PerEngine<Ref<SceneObject>> instance;

TEST(PerEngine, EveryEngineStartsFromTheInitialValue) {
  {
    World w;
    EXPECT_EQ(counter.get(), 5);
    counter = 7;
    ++counter.get();
    EXPECT_EQ(counter.get(), 8);
    instance = Ref<SceneObject>(&SceneObject::create("singleton"));
    EXPECT_TRUE(instance.get());
  }
  World w;
  EXPECT_EQ(counter.get(), 5);
  EXPECT_FALSE(instance.get());
}

}  // namespace
}  // namespace engine::testing

/*
 * Checks how an egg comes to rest on its first frame: the closed stage shown, the other set stages
 * hidden, the root scaled to sizeStart. makeEgg() builds the egg with its stages showing, and the
 * tests compare its state before and after World::frame().
 */
#include "game/egg/EggScript.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

class PlainEgg : public EggScript {
  ENGINE_TYPE(PlainEgg, EggScript)

 public:
  void startActionEgg() override {}
};

// An egg with its four stages as children, every stage shown as a scene editor leaves it.
PlainEgg& makeEgg(int stagesSet = 4) {
  auto& root = SceneObject::create("Egg");
  auto& egg = root.addComponent<PlainEgg>();
  engine::Ref<engine::Transform>* slots[] = {&egg.eggStep_0, &egg.eggStep_1, &egg.eggStep_2,
                                             &egg.eggStep_3};
  for (int i = 0; i < 4; ++i) {
    auto& stage = SceneObject::create("Step_" + std::to_string(i), &root);
    // Slots from stagesSet on stay unset though their child objects exist: with 2, eggStep_2 and
    // eggStep_3 are empty.
    if (i < stagesSet) *slots[i] = &stage.transform();
  }
  return egg;
}

bool shown(const SceneObject& egg, int stage) {
  // Looks the stage up by child index, so it works for a stage whose slot is unset.
  return egg.childObject(stage)->activeSelf();
}

TEST(EggAtRest, FirstFrameShowsOnlyTheClosedEggAtItsRestingSize) {
  World w;
  PlainEgg& egg = makeEgg();
  EXPECT_EQ(egg.sizeStart, engine::Vector3(0.55f));
  EXPECT_EQ(egg.sizeChoose, engine::Vector3(0.85f));
  EXPECT_EQ(egg.sizeOpen, engine::Vector3(1.0f));
  EXPECT_TRUE(shown(egg.gameObject(), 3));  // nothing changes before the first frame
  // Differs from the default 0.55, so the scale check below proves the field is read on the first
  // frame.
  egg.sizeStart = engine::Vector3(0.4f);
  w.frame();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shown(egg.gameObject(), i), i == 0) << i;
  EXPECT_EQ(egg.transform().localScale, engine::Vector3(0.4f));
  EXPECT_EQ(w.console().count("is not set"), 0);
}

TEST(EggAtRest, AnUnsetStageIsNamedAndTheRestStillComesToRest) {
  World w;
  PlainEgg& egg = makeEgg(2);
  w.frame();
  EXPECT_TRUE(shown(egg.gameObject(), 0));
  EXPECT_FALSE(shown(egg.gameObject(), 1));
  // One console line per empty slot, naming object, class and field.
  EXPECT_EQ(w.console().count("Egg (PlainEgg): eggStep_2 is not set"), 1);
  EXPECT_EQ(w.console().count("Egg (PlainEgg): eggStep_3 is not set"), 1);
  EXPECT_EQ(egg.transform().localScale, egg.sizeStart);
}

}  // namespace
}  // namespace game

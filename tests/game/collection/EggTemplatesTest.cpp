/*
 * Builds an egg of each theme from the shipped templates and plays its opening through to the end.
 * Each egg is looked up by theme in the model data, instantiated into a tray, checked at rest,
 * then opened and followed until it is parked under the level's draft position. One controller and
 * one hero serve all themes, so their state is set again before every opening. The console is read
 * last, which makes a warning or error from any theme fail the test.
 */
#include "game/scenes/EggTemplates.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/egg/EggScriptInterim.h"
#include "game/persistence/EggModelData.h"
#include "game/scenes/Build.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "support/World.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::SceneObject;
using engine::testing::World;

TEST(EggTemplates, EveryThemeHasAnEggAtRestThatOpensAndIsParked) {
  World w;
  defineEggTemplates(w.engine().templates());
  auto* models = w.engine().service<engine::Resources>().dataAsset<EggModelData>("EggModelData");
  ASSERT_TRUE(models);
  auto& level = SceneObject::create("Level").addComponent<CoreGameplay_Controller>();
  auto& draft = SceneObject::create("DraftPos");
  level.draftPos = engine::Ref<engine::Transform>(draft.transform());
  auto& tray = SceneObject::create("Tray");
  // The hero its opening reveals: one without parts.
  auto& play = SceneObject::create("Play").addComponent<DragPartController>();
  auto& hero = SceneObject::create("Hero").addComponent<HeroScript>();

  // The loop goes over the enum itself, so a theme added later is tested as well and fails here
  // until it has a model and a template. None is no theme and has no egg.
  for (const auto& member : enumInfo(EggType{}).members()) {
    if (member.name == "None") continue;
    SCOPED_TRACE(member.name);
    const auto theme = static_cast<EggType>(member.value);
    auto model = models->getEggById(theme);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "Egg_" + member.name);
    SceneObject* root = w.engine().templates().instantiate(*model, &tray);
    ASSERT_TRUE(root);
    auto* egg = root->getComponent<EggScriptInterim>();
    ASSERT_TRUE(egg);
    w.frame();  // comes to rest at its first frame
    EXPECT_EQ(egg->eggType, theme);
    ASSERT_TRUE(egg->eggHeroDataScriptable);
    EXPECT_EQ(egg->eggHeroDataScriptable->eggType, theme);
    EXPECT_EQ(root->layer, build::kEggLayer);
    ASSERT_TRUE(egg->rootCollider && egg->eggRigidbody);
    EXPECT_TRUE(egg->rootCollider->enabled());
    EXPECT_FALSE(egg->eggRigidbody->isKinematic);
    const engine::Transform* stages[] = {egg->eggStep_0.get(), egg->eggStep_1.get(),
                                         egg->eggStep_2.get(), egg->eggStep_3.get()};
    // The stages are the successive looks of the shell. At rest only the first may be active, or
    // several shells would be drawn on top of each other.
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(stages[i]);
      EXPECT_EQ(stages[i]->gameObject().activeSelf(), i == 0) << i;
    }
    for (auto* pivot :
         {egg->eggStep_1_Rotate.get(), egg->eggStep_2_Rotate.get(), egg->eggStep_3_Rotate.get()})
      ASSERT_TRUE(pivot);
    EXPECT_EQ(root->transform().localScale, egg->sizeStart);

    play.heroScriptCurrent = engine::Ref<HeroScript>(hero);
    // The previous theme's opening left the step at 2. Without this reset the check at the end of
    // the loop would pass even if this egg revealed nothing.
    play.processStepCurrent = 1;
    egg->startActionEgg();
    EXPECT_FALSE(egg->rootCollider->enabled());
    EXPECT_TRUE(egg->eggRigidbody->isKinematic);
    // Stops a tenth of a second short of the parking time and then goes a tenth beyond it, so
    // parking too early fails as well as parking too late.
    w.advance(EggScriptInterim::kParkSeconds - 0.1);
    EXPECT_TRUE(root->activeSelf());
    w.advance(0.2);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform().parent(), &draft.transform());
    EXPECT_EQ(play.processStepCurrent, 2);  // revealed: the build stage is armed
  }
  // The texts are gathered in one string so that a failure prints all of them and not just a
  // count.
  std::string problems;
  for (const auto& line : w.console().lines())
    if (line.level != LogLevel::Info) problems += line.text + "\n";
  EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace game

/*
 * Checks how a list of egg template names is searched for the prototype of a given egg type. The
 * fixture registers small builders under those names and counts their runs, so a prototype that
 * was built once and kept can be told from one built again for each lookup. A static counter in
 * the egg component shows whether a prototype was ever woken. Faulty names in the list are
 * expected to be logged and passed over.
 */
#include "game/persistence/EggModelData.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

class PlainEgg : public EggScript {
  ENGINE_TYPE(PlainEgg, EggScript)

 public:
  void awake() override { ++woken; }
  void startActionEgg() override {}
  // Static, so the count outlives a single test; SetUp sets it back to 0.
  static inline int woken = 0;
};

struct EggTemplates : ::testing::Test {
  World w;
  std::map<std::string, int> built;  // builder runs per template

  void defineEgg(const std::string& name, EggType type) {
    // The builder runs after defineEgg has returned, so name and type are captured by value.
    w.engine().templates().define(name, [this, name, type](SceneObject* parent) -> SceneObject& {
      ++built[name];
      auto& egg = SceneObject::create(name, parent);
      egg.addComponent<PlainEgg>().eggType = type;
      return egg;
    });
  }
  void SetUp() override {
    PlainEgg::woken = 0;
    defineEgg("Egg_Zoos", EggType::Zoos);
    defineEgg("Egg_Dragon", EggType::Dragon);
    defineEgg("Egg_Zoos_Second", EggType::Zoos);
    w.engine().templates().define("Decor", [](SceneObject* parent) -> SceneObject& {
      return SceneObject::create("Decor", parent);
    });
  }
};

TEST_F(EggTemplates, FirstTemplateOfTheThemeWithoutInstantiating) {
  EggModelData data{{{"Egg_Zoos"}, {"Egg_Dragon"}, {"Egg_Zoos_Second"}}};
  struct Row {
    EggType type;
    const char* found;  // "" for none
  };
  // The second pass must be served from the prototypes of the first, or the counts in built would
  // reach 2.
  for (int pass = 0; pass < 2; ++pass)
    for (auto [type, found] : {Row{EggType::Dragon, "Egg_Dragon"}, Row{EggType::Zoos, "Egg_Zoos"},
                               Row{EggType::Monster, ""}, Row{EggType::None, ""}}) {
      auto egg = data.getEggById(type);
      EXPECT_EQ(egg ? egg->name : "", found) << engine::enumName(type);
    }
  // Each prototype is built once and never comes alive; the scene stays empty.
  EXPECT_EQ(built, (std::map<std::string, int>{
                       {"Egg_Zoos", 1}, {"Egg_Dragon", 1}, {"Egg_Zoos_Second", 1}}));
  EXPECT_EQ(PlainEgg::woken, 0);
  EXPECT_EQ(w.console().count("egg template"), 0);
  EXPECT_FALSE(EggModelData{}.getEggById(EggType::Zoos));
}

TEST_F(EggTemplates, BrokenEntriesAreNamedAndSkipped) {
  // Both broken names stand before the good one, so the search has to get past them to find
  // Egg_Dragon.
  EggModelData data{{{"Egg_Nowhere"}, {"Decor"}, {"Egg_Dragon"}}};
  auto egg = data.getEggById(EggType::Dragon);
  ASSERT_TRUE(egg);
  EXPECT_EQ(egg->name, "Egg_Dragon");
  EXPECT_EQ(w.console().count("EggModelData: egg template 'Egg_Nowhere' not found"), 1);
  EXPECT_EQ(w.console().count("EggModelData: egg template 'Decor' has no egg component"), 1);
}

}  // namespace
}  // namespace game

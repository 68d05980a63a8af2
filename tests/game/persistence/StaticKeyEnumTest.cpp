#include "game/persistence/StaticKeyEnum.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "game/egg/EggType.h"
#include "game/persistence/SaveGame.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

TEST(StaticKeyEnumLists, EmptyEnumerationsGiveNoList) {
  World w;
  EXPECT_EQ(StaticKeyEnum::EnumToList<StaticKeyEnum::EventAnimationKey>(), std::nullopt);
  EXPECT_EQ(StaticKeyEnum::EnumToList<StaticKeyEnum::ObjectDecorId>(), std::nullopt);
  EXPECT_EQ(StaticKeyEnum::EnumToList<EggType>()->at(6), "Zoos");
  // An empty one is never answered from the cache: each call appends an entry.
  EXPECT_EQ(StaticKeyEnum::EnumToList<StaticKeyEnum::ObjectDecorId>("decor"), nullptr);
  EXPECT_EQ(StaticKeyEnum::EnumToList<StaticKeyEnum::ObjectDecorId>("decor"), nullptr);
  EXPECT_EQ(StaticKeyEnum::enumToListCaches->size(), 2u);
}

TEST(StaticKeyEnumLists, CacheAnswersWithTheSameListAndStartsAfreshPerEngine) {
  {
    World w;
    auto first = StaticKeyEnum::EnumToList<EggType>("EggType");
    auto second = StaticKeyEnum::EnumToList<EggType>("EggType");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->size(), 9u);
    EXPECT_EQ(StaticKeyEnum::enumToListCaches->size(), 1u);
    EXPECT_EQ(StaticKeyEnum::getListEnumCache("EggType"), first);
    EXPECT_EQ(StaticKeyEnum::getListEnumCache("AnimKey"), nullptr);
  }
  World next;
  EXPECT_TRUE(StaticKeyEnum::enumToListCaches->empty());
}

TEST(StaticKeyEnumLookup, UnknownNamesAreReportedAndNotFound) {
  World w;
  EXPECT_EQ(StaticKeyEnum::getEnumValue<EggType>("Dragon"), EggType::Dragon);
  for (auto text : {"dragon", "", "Dragon ", "9", "Zoos,Dragon"}) {
    w.console().clear();
    EXPECT_EQ(StaticKeyEnum::getEnumValue<EggType>(text), std::nullopt) << text;
    EXPECT_EQ(w.console().count("is not a member of EggType; not found"), 1) << text;
  }
}

TEST(StaticKeyEnumLookup, ListOfASaveMember) {
  World w;
  engine::SceneObject::create("save").addComponent<SaveGame>();
  EXPECT_TRUE(StaticKeyEnum::getListSave("NoSuchMember").empty());
  SaveGame::instance->get()->setValueNode("Things", engine::Json::parse(R"(["a", 2, "c"])"), true);
  EXPECT_EQ(StaticKeyEnum::getListSave("Things"), (std::vector<std::string>{"a", "2", "c"}));
}

TEST(StaticKeyEnumLookup, FirstParameterWithTheKey) {
  std::vector<ParameterEvent> parameters{ParameterEvent("play_time", 3),
                                         ParameterEvent("hero_id", std::string("Zoos_Lion")),
                                         ParameterEvent("play_time", 9)};
  auto found = StaticKeyEnum::getParameter(parameters, "play_time");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->int_value, 3);
  EXPECT_EQ(StaticKeyEnum::getParameter(parameters, "hero_id")->string_value, "Zoos_Lion");
  EXPECT_EQ(StaticKeyEnum::getParameter(parameters, "Play_time"), std::nullopt);
  EXPECT_EQ(StaticKeyEnum::getParameter({}, "play_time"), std::nullopt);
}

}  // namespace
}  // namespace game

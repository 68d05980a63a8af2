#include "game/shell/GameplayController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/ShopController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

TEST(GameplayHub, FirstHubServesAndALaterCopyRemovesItsObject) {
  World w;
  auto& first = SceneObject::create("GameplayController").addComponent<GameplayController>();
  engine::Ref<SceneObject> copy(SceneObject::create("copy"));
  copy->addComponent<GameplayController>();
  auto& shop = SceneObject::create("ShopController").addComponent<ShopController>();
  engine::Ref<SceneObject> shopCopy(SceneObject::create("shop copy"));
  shopCopy->addComponent<ShopController>();
  w.frame();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(shopCopy);
  EXPECT_EQ(GameplayController::instance->get(), &first);
  EXPECT_EQ(ShopController::instance->get(), &shop);
}

TEST(GameplayHub, HintCheatRefusesWhatTheBalanceCannotPay) {
  World w;
  w.engine().service<engine::Device>().setApplicationIdentifier("com.example.test");
  auto& save = SceneObject::create("SaveGame").addComponent<SaveGame>();
  auto& hub = SceneObject::create("GameplayController").addComponent<GameplayController>();
  const int start = save.getHintCount();
  hub.addHintCountDebug();
  EXPECT_EQ(save.getHintCount(), start + 100);
  hub.debugTool_PlusHintCount(-(start + 101));
  EXPECT_EQ(save.getHintCount(), start + 100);
  hub.debugTool_PlusHintCount(-(start + 100));
  EXPECT_EQ(save.getHintCount(), 0);

  hub.openCoinOffer();  // no panel set
  EXPECT_EQ(w.console().count("the coin offer panel or its text is missing"), 1);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/scenes/Scenes.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/GameplayController.h"
#include "game/shell/LoadingScene.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;

// The program's boot: "LoadingScene" runs its bar, passes the launch gate at 90 % and
// gives way to "Gameplay" about 5.4 s of game time in (the consent gate may hold game time
// for a moment), which opens on the home view.
TEST(Boot, LoadingSceneGivesWayToTheHomeViewAboutFiveAndAHalfSecondsIn) {
  World w(7);
  registerScenes(w.engine().scenes());
  w.engine().scenes().loadSceneNow("LoadingScene");
  double switchedAt = -1, gateAt = -1;
  while (w.time().realTime < 10) {
    w.frame();
    if (gateAt < 0 && w.console().contains("showAppOpenAds")) gateAt = w.time().gameTime;
    if (switchedAt < 0 && w.engine().scenes().activeSceneName() == "Gameplay")
      switchedAt = w.time().gameTime;
  }
  EXPECT_NEAR(gateAt, 5.4, 0.1);
  // With no launch ad the scene is released at once; an app-open ad holds it until it has
  // closed (the facade's capped wait included).
  if (w.console().contains("checkAppOpenAds loading false"))
    EXPECT_NEAR(switchedAt, gateAt, 0.1);
  else
    EXPECT_GT(switchedAt, gateAt);
  EXPECT_LT(switchedAt, 10);
  EXPECT_EQ(w.console().count("showAppOpenAds"), 1);
  EXPECT_EQ(w.console().count("checkAppOpenAds loading"), 1);
  EXPECT_FALSE(LoadingScene::instance->valid());
  ASSERT_TRUE(DontDestroyOnload::instance->valid());  // the root outlives the boot scene

  GameplayController* hub = GameplayController::instance->get();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->menuPanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(hub->ingamePanel->gameObject().activeInHierarchy());
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
}

}  // namespace
}  // namespace game

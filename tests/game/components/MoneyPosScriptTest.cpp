/*
 * Checks the money counter's buttons and balance text, and the component that gives a canvas its
 * camera, against a small copy of the gameplay shell. The fixture creates the hub, panels and
 * controllers that the counter reaches through their shared instances. The counter itself starts
 * inactive, and the tests activate it once the stored values they need are in place. Vibrations,
 * counted on the simulated device, show whether an action got as far as its feedback.
 */
#include "game/components/MoneyPosScript.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/ShopController.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// The gameplay scene's shell as far as the counters reach it.
struct Shell : ::testing::Test {
  World w;
  UIController& hub = SceneObject::create("UIController").addComponent<UIController>();
  SceneObject& blocker = SceneObject::create("notRaycast");
  SceneObject& shopPanel = SceneObject::create("shopPanel");
  SceneObject& offerPanel = SceneObject::create("coinOfferPanel");
  engine::Text& offerText =
      SceneObject::createWith<engine::Transform>("coinOfferText").addComponent<engine::Text>();
  // Must be declared before counter: makeCounter() fills it while counter is being initialised,
  // and a later declaration would set it back to null.
  engine::Text* coin = nullptr;
  MoneyPosScript& counter = makeCounter();

  // Runs after the members are built, so the counter already exists when these controllers appear;
  // it is still inactive and has not looked for them.
  void SetUp() override {
    blocker.setActive(false);
    shopPanel.setActive(false);
    offerPanel.setActive(false);
    hub.notRaycast = &blocker;
    SceneObject::create("SaveGame").addComponent<SaveGame>();
    auto& shop = SceneObject::create("ShopController").addComponent<ShopController>();
    shop.shopPanel = &shopPanel.transform();
    auto& gameplay = SceneObject::create("GameplayController").addComponent<GameplayController>();
    gameplay.coinOfferPanel = &offerPanel.transform();
    gameplay.coinOfferText = &offerText;
  }
  MoneyPosScript& makeCounter() {
    SceneObject& o = SceneObject::create("MoneyPos");
    // Kept inactive so that cashPos and cubeBlockPos are set before the counter is first enabled.
    // The texts sit below those nodes and are not assigned to it.
    o.setActive(false);
    SceneObject& cash = SceneObject::create("cashPos", &o);
    SceneObject& cube = SceneObject::create("cubeBlockPos", &o);
    coin = &SceneObject::create("coin", &cash).addComponent<engine::Text>();
    SceneObject::create("hint", &cube).addComponent<engine::Text>();
    auto& m = o.addComponent<MoneyPosScript>();
    m.cashPos = &cash.transform();
    m.cubeBlockPos = &cube.transform();
    return m;
  }
  int vibrations() { return w.engine().service<engine::Device>().count("vibrate"); }
};

TEST_F(Shell, CounterRegistersOnItsFirstFrameAndShowsTheBalance) {
  // Written before the counter wakes, so its first frame already shows this balance.
  w.engine().service<engine::KeyValueStore>().setInt("Cash", 12345);
  counter.gameObject().setActive(true);
  // Activation alone does not register the counter; that waits for the frame below.
  EXPECT_TRUE(hub.moneyPosScripts.empty());
  w.frame();
  ASSERT_EQ(hub.moneyPosScripts.size(), 1u);
  // 12345 is shown in thousands with one decimal.
  EXPECT_EQ(coin->text, "12.3K");
  counter.addMoneyPosScript();  // again: still one entry
  EXPECT_EQ(hub.moneyPosScripts.size(), 1u);
}

TEST_F(Shell, ShopAndCoinOfferButtonsGiveFeedbackFirst) {
  counter.gameObject().setActive(true);
  // Called by name, so this also checks that the method can be found under that text.
  EXPECT_TRUE(counter.callMethod("openShop"));
  EXPECT_TRUE(shopPanel.activeSelf());
  EXPECT_TRUE(blocker.activeSelf());
  EXPECT_EQ(vibrations(), 1);
  counter.openCoinOffer();
  EXPECT_TRUE(offerPanel.activeSelf());
  EXPECT_EQ(offerText.text, "+100");
  EXPECT_EQ(vibrations(), 2);
}

TEST_F(Shell, HintCheatOnlyInTestBuilds) {
  counter.gameObject().setActive(true);
  const int before = SaveGame::instance->get()->getHintCount();
  counter.plusBlockCollectDebug();
  EXPECT_EQ(SaveGame::instance->get()->getHintCount(), before);
  EXPECT_EQ(vibrations(), 0);  // not even the feedback
  w.engine().service<engine::Device>().setApplicationIdentifier("com.example.surpriseeggs.test");
  // The same counter refused a moment ago: the application identifier is looked up at the time of
  // the call, not remembered from waking.
  counter.plusBlockCollectDebug();
  EXPECT_EQ(SaveGame::instance->get()->getHintCount(), before + 100);
  EXPECT_EQ(vibrations(), 1);
}

TEST_F(Shell, MissingShellObjectsEndTheActionWithOneLine) {
  counter.gameObject().setActive(true);
  engine::destroy(ShopController::instance->get()->gameObject());
  // Lets the destruction finish, so that openShop() finds no controller.
  w.frame();
  counter.openShop();
  EXPECT_EQ(w.console().count("no ShopController in the scene"), 1);
  // The controller is looked for before the feedback, so a press that can do nothing does not
  // vibrate.
  EXPECT_EQ(vibrations(), 0);
}

TEST_F(Shell, CanvasTakesTheShellCameraAndTheHubMatch) {
  SceneObject& cameras = SceneObject::create("cameras");
  auto& ui = SceneObject::create("ui", &cameras).addComponent<engine::Camera>();
  auto& game = SceneObject::create("game", &cameras).addComponent<engine::Camera>();
  auto& shell = SceneObject::create("shell").addComponent<CoreGameplay_Controller>();
  shell.cameraUI = &ui;
  shell.cameraIngame = &game;
  hub.matchWidthOrHeight = 0;
  for (bool isUI : {true, false}) {
    SceneObject& o = SceneObject::createWith<engine::RectTransform>("canvas");
    auto& canvas = o.addComponent<engine::Canvas>();
    auto& scaler = o.addComponent<engine::CanvasScaler>();
    // Starts at 1, unlike the hub's 0, so the check below can only pass if the value was copied.
    scaler.matchWidthOrHeight = 1;
    auto& bind = o.addComponent<AddCameraCanvas>();
    bind.isCameraUI = isUI;
    bind.canvas = &canvas;
    bind.canvasScaler = &scaler;
    w.frame();
    EXPECT_EQ(canvas.worldCamera.get(), isUI ? &ui : &game);
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, 0);
  }
  // Has neither reference set: it reports one line and leaves the frame running.
  SceneObject::create("lonely").addComponent<AddCameraCanvas>();
  w.frame();
  EXPECT_EQ(w.console().count("canvas or canvasScaler is missing"), 1);
}

}  // namespace
}  // namespace game

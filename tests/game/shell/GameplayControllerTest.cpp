/*
 * Builds the gameplay hub from bare objects in a test world, without loading a scene, and drives
 * it by key presses, advanced time and direct calls. The Stage fixture provides a save and a hub
 * to the later tests, which add parts such as analytics, level tracking or a pool where they need
 * them. Results are read from the save, the time scale, transforms, the console and the calls
 * recorded by the Firebase simulator.
 */
#include "game/shell/GameplayController.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/components/PoolingScript.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/ShopController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

TEST(GameplayHub, FirstHubServesAndALaterCopyRemovesItsObject) {
  World w;
  auto& first = SceneObject::create("GameplayController").addComponent<GameplayController>();
  // The Ref turns false once its object is destroyed, which is how the test sees the copy go. A
  // plain reference would dangle.
  engine::Ref<SceneObject> copy(SceneObject::create("copy"));
  copy->addComponent<GameplayController>();
  auto& shop = SceneObject::create("ShopController").addComponent<ShopController>();
  engine::Ref<SceneObject> shopCopy(SceneObject::create("shop copy"));
  shopCopy->addComponent<ShopController>();
  // The copies are looked at after a full frame, which leaves time for a delayed removal.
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
  // Amounts are relative to whatever a new save starts with, so changing that default does not
  // break the test.
  const int start = save.getHintCount();
  hub.addHintCountDebug();
  EXPECT_EQ(save.getHintCount(), start + 100);
  // One more than the balance is refused whole and not cut down to 0. From a start of 3 the
  // balance is 103: taking 104 leaves 103, while taking 103 below is allowed and leaves 0.
  hub.debugTool_PlusHintCount(-(start + 101));
  EXPECT_EQ(save.getHintCount(), start + 100);
  hub.debugTool_PlusHintCount(-(start + 100));
  EXPECT_EQ(save.getHintCount(), 0);

  hub.openCoinOffer();  // no panel set
  EXPECT_EQ(w.console().count("the coin offer panel or its text is missing"), 1);
}

// Members are built in the order written: the world comes first because the objects are created in
// it, then the save, then the hub.
struct Stage : ::testing::Test {
  World w;
  SaveGame& save = SceneObject::create("SaveGame").addComponent<SaveGame>();
  GameplayController& hub =
      SceneObject::create("GameplayController").addComponent<GameplayController>();
  // Counts all spend events since the world began, so a test has to compare the count before and
  // after its step.
  std::size_t spends() {
    std::size_t n = 0;
    for (const auto& call : w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
             "analytics.logEvent"))
      n += call.args["event"] == "spend_virtual_currency";
    return n;
  }
};

TEST_F(Stage, PTogglesThePauseFromTheEndsOnly) {
  struct Row {
    double before, after;
  };
  // A scale near an end counts as that end: 0.04 is treated as paused and goes to 1, 0.96 as
  // running and goes to 0. A scale in between, such as 0.5, is left alone.
  for (const Row& r : {Row{1, 0}, Row{0, 1}, Row{0.5, 0.5}, Row{0.04, 1}, Row{0.96, 0}}) {
    SCOPED_TRACE(r.before);
    w.time().timeScale = r.before;
    w.key(engine::KeyCode::P);
    EXPECT_DOUBLE_EQ(w.time().timeScale, r.after);
  }
}

TEST_F(Stage, VSpendsTheWholeBalanceAndLeavesNothingOrLessAlone) {
  auto& analytics = SceneObject::create("OrvFirebase").addComponent<OrvAnalytics>();
  // Both flags are set by hand, so that events get through to the simulator's recorder without a
  // real start of the SDK.
  analytics.EnableAnalytics = true;
  analytics.IsFirebaseInitialized = true;
  struct Row {
    int balance, after;
    std::size_t spends;
  };
  // A negative stored balance counts as 0: nothing to spend.
  for (const Row& r : {Row{0, 0, 0}, Row{-5, 0, 0}, Row{250, 0, 1}, Row{INT32_MAX, 0, 1}}) {
    SCOPED_TRACE(r.balance);
    // Writes the stored number under its key, which is how a negative balance can get in.
    save.setKey(r.balance, "Cash");
    auto before = spends();
    w.key(engine::KeyCode::V);
    EXPECT_EQ(save.getCash(), r.after);
    EXPECT_EQ(spends() - before, r.spends);
  }
}

TEST_F(Stage, PlayTimeTicksEverySecondOfGameTimeIntoTheLevelCounter) {
  auto& levels = SceneObject::create("levels").addComponent<LevelTrackingController>();
  // Chooses the record that the seconds are added to; the last line reads it back.
  levels.changeLevelTrackingData(LevelTrackingId::Campaign);
  // Stops just short of the first second; the next 0.1 s crosses it.
  w.advance(0.95);
  EXPECT_EQ(hub.timePlayCount, 0);
  w.advance(0.1);
  EXPECT_EQ(hub.timePlayCount, 1);
  w.time().timeScale = 0;
  // With the scale at 0 these 3 s add no game time, so the count stays at 1. The 2 s that follow
  // bring game time to 3.05 s and the count to 3.
  w.advance(3);
  EXPECT_EQ(hub.timePlayCount, 1);
  w.time().timeScale = 1;
  w.advance(2);
  EXPECT_EQ(hub.timePlayCount, 3);
  EXPECT_EQ(levels.levelTrackingDataCurrent->play_time, 3);
}

TEST_F(Stage, ViewpointsTheLaterOfTwoNamesWinsAndAMissingOneMovesNothing) {
  auto& camera = SceneObject::create("camera");
  hub.mainCameraTransform = &camera.transform();
  // No viewpoints are set yet, so there is nothing to move to and the result is null.
  EXPECT_EQ(hub.changeCameraPos(StaticKeyEnum::TypeCamPos::Cam_Default, 0.5f), nullptr);
  auto& points = SceneObject::create("points");
  hub.cameraPointPos = &points.transform();
  auto& first = SceneObject::create("Cam_Default", &points);
  auto& second = SceneObject::create("Cam_Default", &points);
  // The two points differ in place and turn, so where the camera ends tells which of them it
  // followed.
  first.transform().setPosition({1, 0, 0});
  second.transform().setPosition({0, 2, 0});
  second.transform().setEulerAngles({0, 90, 0});
  EXPECT_EQ(hub.changeCameraPos(StaticKeyEnum::TypeCamPos::Cam_Default, 0.5f), &second.transform());
  // Longer than the 0.5 s move, so the camera has arrived when it is read.
  w.advance(0.6);
  EXPECT_EQ(camera.transform().position(), (engine::Vector3{0, 2, 0}));
  EXPECT_NEAR(camera.transform().eulerAngles().y, 90, 1e-3f);
}

TEST_F(Stage, ClearingChildrenAndTheCampaignList) {
  auto& parent = SceneObject::create("parent");
  engine::Ref<SceneObject> a(SceneObject::create("a", &parent));
  engine::Ref<SceneObject> b(SceneObject::create("b", &parent));
  hub.clearTransformChild(&parent.transform());
  // The children are checked after a frame, once their removal has taken effect.
  w.frame();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_EQ(parent.transform().childCount(), 0);

  hub.loadLevelCampaignConfig();
  // Levels count from 0 but their names from 1, so the list runs from Level 0, "Level_1", to Level
  // 99, "Level_100": 100 entries. The two checks look at its beginning and its end.
  EXPECT_EQ(
      w.console().count(R"(level_campaign_config default:  [{"Level":0,"Level_Name":"Level_1"},)"),
      1);
  EXPECT_EQ(w.console().count(R"({"Level":99,"Level_Name":"Level_100"}])"), 1);
}

TEST_F(Stage, EffectsComeFromANamedPoolOrAnIdleChild) {
  // The label is a child of the effect, which is where setEffectText is expected to find the text
  // to fill in.
  w.engine().templates().define("Spark", [](SceneObject* parent) -> SceneObject& {
    auto& o = SceneObject::create("Spark", parent);
    SceneObject::create("Label", &o).addComponent<engine::Text>();
    return o;
  });
  auto& holder = SceneObject::create("Effects");
  auto& pooled = SceneObject::create("Pooled", &holder);
  pooled.addComponent<PoolingScript>().objectToPool = {"Spark"};
  auto& idle = SceneObject::create("Idle", &holder);
  // An active child counts as in use, so only the switched-off "spare" can be handed out.
  SceneObject::create("busy", &idle);
  auto& spare = SceneObject::create("spare", &idle);
  spare.setActive(false);
  SceneObject::create("Empty", &holder);
  engine::Transform* effects = &holder.transform();
  const engine::Vector3 at{1, 2, 3};

  engine::Transform* spark = hub.setEffect(effects, "Pooled", at);
  ASSERT_TRUE(spark);
  EXPECT_TRUE(spark->isChildOf(pooled.transform()));
  EXPECT_TRUE(spark->gameObject().activeSelf());
  EXPECT_EQ(spark->position(), at);
  EXPECT_EQ(hub.setEffect(effects, "Idle"), &spare.transform());
  EXPECT_TRUE(spare.activeSelf());
  EXPECT_EQ(hub.setEffect(effects, "Idle"), nullptr);  // no idle child left
  EXPECT_EQ(hub.setEffect(effects, "Missing"), nullptr);
  EXPECT_EQ(hub.setEffect(effects, "Empty", at), nullptr);
  // The casts choose between the overloads for a transform and for a pool; a bare nullptr would
  // fit both.
  EXPECT_EQ(hub.setEffect(static_cast<engine::Transform*>(nullptr), at), nullptr);
  EXPECT_EQ(hub.setEffect(static_cast<PoolingScript*>(nullptr), at), nullptr);

  // Switching the copy off makes it free for the pool again. The z of 9 differs from the 3 in the
  // requested place, so the check below can tell which one was used.
  spark->gameObject().setActive(false);
  spark->setPosition({0, 0, 9});
  engine::Transform* text = hub.setEffectText(&pooled.transform(), "+5", at);
  ASSERT_EQ(text, spark);                                   // the pool's free copy again
  EXPECT_EQ(text->position(), (engine::Vector3{1, 2, 9}));  // its own z kept
  EXPECT_EQ(text->child(0)->gameObject().getComponent<engine::Text>()->text, "+5");
}

}  // namespace
}  // namespace game

/*
 * Exercises UIController in a simulated World: camera fit, scene loading behind a panel, key
 * shortcuts, notices, links and earn popups. The tests build small object trees by hand, hand them
 * to the hub's public fields, call the hub and then read object state, console lines or service
 * records. Since the hub finds icons, labels and rows by child index, the order in which the
 * helpers create children is part of the set-up. Delays run on the World's simulated clock, so a
 * step such as an advance of 0.45 s followed by 0.1 s brackets a half-second wait.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveGame.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::testing::World;

// The World is declared before the hub because members are initialised in declaration order and
// the hub's object is created inside that World.
struct Screen : ::testing::Test {
  World w;
  UIController& hub = SceneObject::create("UIController").addComponent<UIController>();
  engine::Device& device() { return w.engine().service<engine::Device>(); }
};

// Three cameras check three ways of being reached: by the MainCamera tag, through the hub's
// camerasOrtho list and through the call's own argument.
TEST_F(Screen, CameraFitTable) {
  auto& main = SceneObject::create("Main Camera").addComponent<engine::Camera>();
  main.gameObject().tag = "MainCamera";
  auto& listed = SceneObject::create("listed").addComponent<engine::Camera>();
  auto& given = SceneObject::create("given").addComponent<engine::Camera>();
  auto& canvasObject = SceneObject::create("canvas");
  auto& scaler = canvasObject.addComponent<engine::CanvasScaler>();
  hub.camerasOrtho = {Ref<engine::Camera>(&listed)};
  hub.canvas = {Ref<engine::Canvas>(&canvasObject.addComponent<engine::Canvas>())};
  struct Row {
    int w, h;
    float size;
    float match;
    bool tall;
  };
  // The limit is a width to height ratio of 0.6, and the limit itself counts as tall: 900 / 1500
  // is 0.6, while 901 / 1500 is just above it. Tall rows fit 5.4 * height / width, so 1080x1920
  // gives 5.4 * 1.7778 = 9.6. The others grow with the width instead, as 9.6 * (width / height) *
  // 16 / 9, so 1536x2048 gives 9.6 * 0.75 * 1.7778 = 12.8.
  for (const Row& r : {Row{900, 1500, 9, 0, true}, Row{901, 1500, 10.2514f, 1, false},
                       Row{1080, 1920, 9.6f, 0, true}, Row{1080, 2400, 12, 0, true},
                       Row{1536, 2048, 12.8f, 1, false}}) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
    device().setScreenSize(r.w, r.h);
    EXPECT_EQ(hub.setOrthographicSize(0.6f, {Ref<engine::Camera>(&given)}), r.tall);
    EXPECT_NEAR(hub.sizeOrthographic, r.size, 1e-3f);
    EXPECT_FLOAT_EQ(hub.matchWidthOrHeight, r.match);
    for (auto* c : {&main, &listed, &given})
      EXPECT_FLOAT_EQ(c->orthographicSize, hub.sizeOrthographic);
    // The hub's own match value must also reach the scaler that sits beside the listed canvas: 0
    // on tall screens, 1 on the wider ones.
    EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, r.match);
  }
}

TEST_F(Screen, FieldOfViewOnlyWithAGameplayHub) {
  auto& camera = SceneObject::create("camera").addComponent<engine::Camera>();
  camera.fieldOfView = 60;
  // With no GameplayController in the world both calls must leave the camera at 60. The same calls
  // take effect once one exists.
  hub.setupCamPer(&camera, 32.64f);
  hub.setupCamPerVertical(&camera, 55);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 60);
  SceneObject::create("GameplayController").addComponent<GameplayController>();
  hub.setupCamPer(&camera, 32.64f);  // 9 : 16: about 55 degrees high
  // The first argument is a horizontal angle, turned into a vertical one through the aspect:
  // tan(16.32°) is about 0.2928, divided by 9 / 16 it is 0.5205, and twice its arctangent is about
  // 55°. The vertical variant below stores its angle unchanged.
  EXPECT_NEAR(camera.fieldOfView, 55.0f, 0.05f);
  hub.setupCamPerVertical(&camera, 40);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
}

TEST_F(Screen, LoadPercentNeverPassesOneHundred) {
  struct Row {
    float progress;
    int percent;
  };
  // Progress counts as complete at 0.9, so 0.45 shows 50 and 1.0, which would be 111, is held at
  // 100. The two small rows sit on halves: 0.5 % gives 0 and 1.5 % gives 2, as rounding halves to
  // the even number does.
  for (const Row& r : {Row{0, 0}, Row{0.0045f, 0}, Row{0.0135f, 2}, Row{0.45f, 50}, Row{0.9f, 100},
                       Row{1.0f, 100}}) {
    SCOPED_TRACE(r.progress);
    EXPECT_EQ(UIController::loadScenePercent(r.progress), r.percent);
  }
}

// The loading panel: its second child holds the fill image and the percentage text.
struct Loading : Screen {
  SceneObject& panel = SceneObject::create("loadingScenePanel");
  engine::Image* fill = nullptr;
  engine::Text* percent = nullptr;
  int gameplayBuilds = 0;
  int bootBuilds = 0;

  // The background comes first so that the bar is child 1, and within the bar the fill is child 0
  // and the text child 1. The panel starts hidden, so a test that finds it active knows the hub
  // opened it.
  void SetUp() override {
    SceneObject::create("background", &panel);
    auto& bar = SceneObject::create("bar", &panel);
    fill = &SceneObject::create("fill", &bar).addComponent<engine::Image>();
    percent = &SceneObject::create("percent", &bar).addComponent<engine::Text>();
    panel.setActive(false);
    hub.loadingScenePanel = &panel.transform();
    auto& scenes = w.engine().scenes();
    // The builders count their runs, which lets a test tell a scene that was loaded again from one
    // that merely stayed active.
    scenes.registerScene("Gameplay", [this] {
      ++gameplayBuilds;
      SceneObject::create("gameplay");
    });
    scenes.registerScene("LoadingScene", [this] {
      ++bootBuilds;
      SceneObject::create("boot");
    });
  }
};

TEST_F(Loading, TheBarStartsAtZeroWaitsHalfASecondAndStallsWhilePaused) {
  // An index of 2 belongs to neither scene: a whole second passes without a build. Index 1 loads
  // Gameplay and index 0 LoadingScene.
  hub.reset(2);
  w.frames(60);
  EXPECT_EQ(gameplayBuilds + bootBuilds, 0);

  // A full bar beforehand makes the later zero proof that the hub reset it.
  fill->setFillAmount(1);
  hub.reset(1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(percent->text, "0%");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  // The wait follows scaled time. Two seconds at a scale of 0 add nothing to it, so after resuming
  // the load is still absent at 0.45 s and there at 0.55 s.
  w.time().timeScale = 0;
  w.advance(2);
  EXPECT_EQ(gameplayBuilds, 0);
  w.time().timeScale = 1;
  w.advance(0.45);
  EXPECT_EQ(gameplayBuilds, 0);
  w.advance(0.1);
  EXPECT_EQ(gameplayBuilds, 1);
  EXPECT_EQ(w.engine().scenes().activeSceneName(), "Gameplay");
}

TEST_F(Loading, WithoutAPanelTheSceneLoadsAtOnce) {
  hub.loadingScenePanel = {};
  hub.reset(0);
  // Two frames are far shorter than the half-second wait, so the build shows that this path skips
  // it.
  w.frames(2);
  EXPECT_EQ(bootBuilds, 1);
  EXPECT_EQ(w.engine().scenes().activeSceneName(), "LoadingScene");
}

TEST_F(Loading, AnUnknownSceneWritesOneLineAndHidesItsPanel) {
  // The sequence runs up to its first wait inside startSequence, which is why the panel is already
  // open on the next line. The failure shows after the wait, and the panel must then close or it
  // would cover the screen for good.
  hub.startSequence(hub.loadScene("Nowhere", hub.loadingScenePanel, Ref<engine::Text>(percent),
                                  Ref<engine::Image>(fill)));
  EXPECT_TRUE(panel.activeSelf());
  w.advance(0.6);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(w.console().count("couldn't be loaded"), 1);
}

TEST_F(Loading, DWipesTheSaveAndReloadsRReloadsTheActiveScene) {
  // This is the first Gameplay build; R must bring the count to 2 and D to 3. A new hub and save
  // are created after the load, since a scene load replaces the scene's objects, and again after
  // the reload.
  w.engine().scenes().loadSceneNow("Gameplay");
  auto& ui = SceneObject::create("UIController").addComponent<UIController>();
  auto& save = SceneObject::create("SaveGame").addComponent<SaveGame>();
  w.frame();
  // setKey takes the value first and the key second.
  save.setKey(500, "Cash");
  save.setKey(1, "SomethingOfThePlayer");
  w.key(engine::KeyCode::R);
  w.frames(2);
  EXPECT_EQ(gameplayBuilds, 2);
  // R reloads without touching stored values, so the 500 is still in the store after the scene was
  // rebuilt.
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("Cash"), 500);

  auto& again = SceneObject::create("UIController").addComponent<UIController>();
  SceneObject::create("SaveGame").addComponent<SaveGame>();
  w.frame();
  w.key(engine::KeyCode::D);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("SomethingOfThePlayer"));
  w.frames(2);
  EXPECT_EQ(gameplayBuilds, 3);
  (void)ui;
  (void)again;
}

TEST_F(Screen, NoticesAndLinks) {
  auto& noInternet = SceneObject::create("noInternet");
  auto& notReady = SceneObject::create("notReady");
  noInternet.setActive(false);
  notReady.setActive(false);
  hub.noInternetNoticationObject = &noInternet;
  hub.adsNotReadyNoticationObject = &notReady;
  // One call picks between two notices by reachability: online it means the ad is not ready,
  // offline it shows the connection notice.
  hub.setNotiAds();
  EXPECT_TRUE(notReady.activeSelf());
  EXPECT_FALSE(noInternet.activeSelf());
  w.engine().service<engine::Reachability>().setReachable(false);
  hub.setNotiAds();
  EXPECT_TRUE(noInternet.activeSelf());

  auto& panel = SceneObject::create("notice");
  panel.setActive(false);
  hub.noticationTextPanel = &panel;
  hub.noticationText = &SceneObject::create("text", &panel).addComponent<engine::Text>();
  hub.setNoticationText("Saved", 1);
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(hub.noticationText->text, "Saved");
  // The notice was asked for with a length of 1 s, so 1.05 s is just past its end.
  w.advance(1.05);
  EXPECT_FALSE(panel.activeSelf());

  hub.openUrl("  https://example.com/x \n");
  // Blanks and the line break around the address are trimmed before it reaches the device, and the
  // console line carries the trimmed form too.
  EXPECT_EQ(device().calls().back(), (engine::DeviceCall{"openUrl", "https://example.com/x"}));
  EXPECT_EQ(w.console().count("open url https://example.com/x"), 1);
  EXPECT_EQ(hub.getUrlStore(), std::string("https://play.google.com/store/apps/details?id=") +
                                   engine::Device::kDefaultIdentifier);
}

// A popup row as the scene holds it: the row's first child holds the icon and the label.
SceneObject& row(SceneObject& parent, const std::string& name) {
  auto& r = SceneObject::create(name, &parent);
  auto& body = SceneObject::create("body", &r);
  SceneObject::create("icon", &body).addComponent<engine::Image>();
  SceneObject::create("label", &body).addComponent<engine::Text>();
  r.setActive(false);
  return r;
}

// Both lookups depend on the creation order in row(): under the body, child 0 is the icon and
// child 1 the label.
engine::Text& labelOf(SceneObject& r) {
  return *r.transform().child(0)->child(1)->gameObject().getComponent<engine::Text>();
}

engine::Image& iconOf(SceneObject& r) {
  return *r.transform().child(0)->child(0)->gameObject().getComponent<engine::Image>();
}

TEST_F(Screen, EarnPopupShowsOnlyWhatWasEarnedAndKeepsTheIconForABadId) {
  auto& popup = SceneObject::create("popupEarn");
  auto& rows = SceneObject::create("rows", &popup);
  SceneObject* r[3] = {&row(rows, "coin"), &row(rows, "gear"), &row(rows, "item")};
  popup.setActive(false);
  hub.popupEarn = &popup.transform();
  // The icon shown before stays: a refused id loads nothing in its place.
  auto before = engine::Sprite::create(engine::Texture2D::create(2, 2), {0, 0, 2, 2}, {0.5f, 0.5f},
                                       100.0f);
  iconOf(*r[2]).sprite = before;
  // These ids must be refused before a resource path is built from them. The rest of the popup
  // still works: the item row opens with its amount and keeps its icon.
  for (const char* id : {"../secret", "a/b", "a\\b", ""}) {
    SCOPED_TRACE(id);
    w.console().clear();
    // The arguments are coins, gears, item id and item amount. The zero gears must leave their row
    // hidden, while 50 and 2 appear with a plus sign.
    hub.setPopupEarn(50, 0, id, 2);
    EXPECT_TRUE(popup.activeSelf());
    EXPECT_TRUE(r[0]->activeSelf());
    EXPECT_FALSE(r[1]->activeSelf());
    EXPECT_TRUE(r[2]->activeSelf());
    EXPECT_EQ(labelOf(*r[0]).text, "+50");
    EXPECT_EQ(labelOf(*r[2]).text, "+2");
    EXPECT_EQ(iconOf(*r[2]).sprite, before);
    EXPECT_EQ(w.console().count("Resources: refused"), 0) << "nothing is asked of the assets";
  }
}

TEST_F(Screen, PackPopupShowsOneKindPerSlotAndIgnoresExtraEntries) {
  auto& popup = SceneObject::create("popupEarnPack");
  auto& slots = SceneObject::create("slots", &popup);
  std::vector<SceneObject*> slot;
  for (int i = 0; i < 3; ++i) {
    auto& s = SceneObject::create("slot", &slots);
    // The rows start visible inside a hidden slot, so the hub has to hide the kinds that do not
    // apply, not just show the one that does.
    for (const char* kind : {"coin", "gear", "item"}) row(s, kind).setActive(true);
    s.setActive(false);
    slot.push_back(&s);
  }
  hub.popupEarnPack = &popup.transform();
  // An entry is type, amount and item id, with types 0, 1 and 2 matching the row order coin, gear,
  // item. Entry n fills slot n; the fourth entry has no slot and must be dropped without reaching
  // past the last child.
  hub.setPopupEarnPack({{1, 7, ""}, {5, 3, ""}, {0, 12, ""}, {2, 1, "x"}});
  auto shown = [](SceneObject& s, int kind) {
    return s.transform().child(kind)->gameObject().activeSelf();
  };
  EXPECT_TRUE(slot[0]->activeSelf());
  EXPECT_FALSE(shown(*slot[0], 0));
  EXPECT_TRUE(shown(*slot[0], 1));
  // Pack amounts are shown without the plus sign that the single popup puts before them.
  EXPECT_EQ(labelOf(slot[0]->transform().child(1)->gameObject()).text, "7");
  EXPECT_TRUE(slot[1]->activeSelf()) << "a type outside 0 to 2 shows its slot, empty";
  EXPECT_FALSE(shown(*slot[1], 0) || shown(*slot[1], 1) || shown(*slot[1], 2));
  EXPECT_TRUE(shown(*slot[2], 0));
  EXPECT_EQ(labelOf(slot[2]->transform().child(0)->gameObject()).text, "12");
  EXPECT_TRUE(popup.activeSelf());
}

}  // namespace
}  // namespace game

/*
 * Loads the registered scenes into a test world, runs frames and inspects what comes out:
 * references, layers, cameras, layout and the effect of a press. The Scenes fixture registers the
 * scenes before a test opens one by name. Controllers are then reached through their static
 * instances, which must be read after the load. onScreen turns a graphic into a pixel rectangle,
 * and both the layout checks and the taps build on it. The parameterised Screens fixture takes the
 * boot, home, win and lose screens through three sizes and compares the smallest with a stored
 * picture.
 */
#include "game/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/monetisation/AdsController.h"
#include "game/scenes/Build.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RunBattleController.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"
#include "support/Picture.h"
#include "support/World.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::testing::World;

// Where a graphic lands on the screen, in pixels.
engine::Rect onScreen(const engine::Graphic& g) {
  // The cast is unchecked: it relies on a graphic's transform being a RectTransform.
  const auto corners = static_cast<engine::RectTransform&>(g.transform()).worldCorners();
  const engine::Canvas* canvas = g.canvas();
  // The root canvas's camera turns the corners into pixels. With no canvas, or no camera on it,
  // the corners are taken to be pixels already.
  const engine::Camera* camera = canvas ? canvas->rootCanvas().worldCamera.get() : nullptr;
  // The box starts inside out, so the first corner sets all four sides and the others can only
  // widen it. For a turned graphic the result is the upright box around it, which is larger than
  // the graphic.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& c : corners) {
    const engine::Vector3 p = camera ? camera->worldToScreenPoint(c) : c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return engine::Rect::minMax(x0, y0, x1, y1);
}

// A fresh world for each test, with the scenes registered in the constructor, since open finds a
// scene by its registered name.
struct Scenes : ::testing::Test {
  World w;
  Scenes() { registerScenes(w.engine().scenes()); }
  // The load is immediate; the frames after it let the scene's objects start and settle before a
  // test looks at them. Tests that read references get by with 2, those that measure the home view
  // ask for 60.
  void open(const std::string& name, int frames = 30) {
    w.engine().scenes().loadSceneNow(name);
    w.frames(frames);
  }
  void screen(int width, int height) {
    w.engine().service<engine::Device>().setScreenSize(width, height);
  }
};

TEST_F(Scenes, EachWakesAndStartsWithoutAWarningOrAnError) {
  // The three scenes are loaded one after another into the same world, so leaving one scene for
  // the next is covered as well.
  for (const char* name : {"LoadingScene", "Gameplay", "RunBattle"}) {
    SCOPED_TRACE(name);
    open(name);
    EXPECT_EQ(w.engine().scenes().activeSceneName(), name);
    for (const auto& line : w.console().lines())
      EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    // Emptied after each scene, so a line logged by one is not counted again under the next one's
    // name.
    w.console().clear();
  }
}

TEST_F(Scenes, GameplayOpensOnTheHomeViewWithItsSoundGroupsNamedOnce) {
  open("Gameplay", 60);
  GameplayController* hub = GameplayController::instance->get();
  // The instance can hold null when no hub woke, so this has to stop the test before the hub is
  // read.
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(hub->menuPanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(hub->ingamePanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(UIController::instance->get()->loadingScenePanel->gameObject().activeSelf());
  ASSERT_NE(CoreGameplay_Controller::instance->get(), nullptr);

  // Groups are looked up by name: each key once.
  std::set<std::string> names;
  int groups = 0;
  // The groups are the children of the sound controller's first child. Another object put ahead of
  // it in the scene would be counted here instead.
  for (engine::Transform* g : SoundController::instance->get()->transform().child(0)->children()) {
    names.insert(g->gameObject().name());
    ++groups;
  }
  // The set drops repeats: with one name used twice among 89 groups it would hold 88, and the two
  // counts would differ.
  EXPECT_EQ(static_cast<int>(names.size()), groups);
  // The total is pinned, so adding or removing a group in the scene means changing this sum too.
  EXPECT_EQ(groups, 86 + 3);
}

// Every reference that the scene must set, named by its holder and field: an unset one
// fails here under its own name.
TEST_F(Scenes, GameplaySetsEveryRequiredReferenceByName) {
  open("Gameplay", 2);
  // Results are collected first and judged at the end, so one run reports all the unset fields
  // together.
  struct Field {
    std::string name;
    bool set;
  };
  std::vector<Field> fields;
  // A list passes when it has at least one entry and none of them is unset. The emptiness test is
  // needed because all_of is true for an empty list.
  auto all = [](const auto& list) {
    return !list.empty() && std::all_of(list.begin(), list.end(),
                                        [](const auto& r) { return static_cast<bool>(r); });
  };
  auto& templates = w.engine().templates();
  // A template is a name and not an object, so it counts as set when the name is filled in and the
  // engine's registry has an entry for it. A misspelt name fails here.
  auto known = [&](const engine::Template& t) { return !t.name.empty() && templates.has(t.name); };
// The macros turn their arguments into the reported text, so FIELD(hub, menuPanel) fails as
// "hub.menuPanel is not set". The holder is the local variable below, and renaming that variable
// renames the message.
#define FIELD(holder, field) \
  fields.push_back({#holder "." #field, static_cast<bool>(holder->field)})
#define LIST(holder, field) fields.push_back({#holder "." #field, all(holder->field)})
#define TEMPLATE(holder, field) fields.push_back({#holder "." #field, known(holder->field)})
  GameplayController* hub = GameplayController::instance->get();
  UIController* ui = UIController::instance->get();
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  DragPartController* play = DragPartController::instance->get();
  // The holders are read through without further checks below, so a missing one must end the test
  // here.
  ASSERT_TRUE(hub && ui && shell && play && play->gachaMachineScript);
  GachaMachineScript* machine = play->gachaMachineScript.get();

  FIELD(hub, menuPanel);
  FIELD(hub, ingamePanel);
  FIELD(hub, coinPosFly);
  FIELD(hub, hintPosFly);
  FIELD(hub, checkNetworkPopup);
  FIELD(hub, mainCameraTransform);
  FIELD(hub, cameraPointPos);
  FIELD(hub, coinOfferPanel);
  FIELD(hub, coinOfferText);
  FIELD(hub, cashFlyEffectPoolingScript);
  FIELD(hub, hintFlyEffectPoolingScript);
  FIELD(hub, dailyRewardPanel);
  FIELD(hub, debugToolSettingButton);
  FIELD(hub, debugToolPanel);
  // Lists go through LIST: FIELD would try to convert the list itself to bool instead of looking
  // at its entries.
  LIST(hub, BG_List);
  FIELD(hub, leaguesPanel_Element);

  FIELD(ui, noticationTextPanel);
  FIELD(ui, noticationText);
  FIELD(ui, notRaycast);
  FIELD(ui, notRaycastItem);
  FIELD(ui, settingPanel);
  FIELD(ui, ratePanel);
  FIELD(ui, popupEarn);
  FIELD(ui, popupEarnPack);
  FIELD(ui, loadingScenePanel);
  FIELD(ui, noInternetNoticationObject);
  FIELD(ui, adsNotReadyNoticationObject);
  LIST(ui, canvas);

  FIELD(shell, characterPos);
  FIELD(shell, draftPos);
  FIELD(shell, cameraIngame);
  FIELD(shell, cameraIngameTransform);
  FIELD(shell, cameraUI);
  FIELD(shell, winPanel);
  FIELD(shell, losePanel);
  FIELD(shell, screenshotPos);
  FIELD(shell, screenshotRectTransform);
  FIELD(shell, screenshotImage);
  FIELD(shell, nativeAd_PopupWin);
  FIELD(shell, nativeAd_PopupLose);
  FIELD(shell, nativeAd_Menu);

  FIELD(play, joystick_DragPart);
  FIELD(play, joystick_Sticker);
  FIELD(play, joystick_EggChoose);
  FIELD(play, characterModelData);
  FIELD(play, eggModelDatas);
  FIELD(play, partListDragTransform);
  FIELD(play, characterParentTransform);
  FIELD(play, gachaMachineTransform);
  FIELD(play, camPosListTransform);
  FIELD(play, camGachaMachinePos);
  FIELD(play, camEggPos);
  FIELD(play, camOpenEggPos);
  FIELD(play, camMergePos);
  FIELD(play, camStickerPos);
  FIELD(play, camDoneStickerPos);
  FIELD(play, camViewShelves);
  FIELD(play, camFocusHeroPos);
  FIELD(play, camFocusHeroPoint);
  FIELD(play, buttonGoGachaBox);
  FIELD(play, gachaMachineScript);
  FIELD(play, hintHandFirstGacha);
  FIELD(play, boxChooseEgg);
  FIELD(play, circleEggChoose);
  FIELD(play, eggSpawnParent);
  FIELD(play, eggChoosePos);
  FIELD(play, eggUnchoosePoint);
  LIST(play, eggUnchoosePoints);
  FIELD(play, eggRateEpicPos);
  FIELD(play, eggRateEpicText);
  FIELD(play, buttonChooseEgg);
  FIELD(play, textChooseEgg);
  FIELD(play, getNewEggPanel);
  LIST(play, eggElements);
  FIELD(play, buttonGetNewEggIngame);
  FIELD(play, buttonGetNewEgg);
  FIELD(play, buttonRerollNewEgg);
  FIELD(play, buttonRerollNewEggGray);
  FIELD(play, buttonClaimNewEgg);
  FIELD(play, costGetNewEggText);
  FIELD(play, costRerollNewEggText);
  FIELD(play, costRerollNewEggGrayText);
  FIELD(play, buttonCloseGetNewEgg);
  FIELD(play, epicHeroOfferPanel);
  FIELD(play, epicHeroOfferIcon);
  FIELD(play, eggOpenPoint);
  FIELD(play, spawnPartPoint);
  FIELD(play, bg_OpenEgg);
  FIELD(play, partMergePos);
  FIELD(play, bg_MergeHero);
  FIELD(play, bg_MergeHeroFade);
  FIELD(play, textDoneMergePos);
  LIST(play, textDoneMerges);
  FIELD(play, duplicateHeroPos);
  FIELD(play, duplicateHeroText);
  FIELD(play, stickerIconPanel);
  FIELD(play, stickerIconList);
  FIELD(play, stickerDragPos);
  FIELD(play, stickerDragPointHit);
  FIELD(play, stickerDragIcon);
  FIELD(play, buttonDoneSticker);
  FIELD(play, afterDoneStickerPanel);
  FIELD(play, buttonRemoveAfterDone);
  FIELD(play, buttonShelvesAfterDone);
  FIELD(play, textImageAfterDone);
  LIST(play, listTextImageAfterDone);
  FIELD(play, cameraShotHero);
  FIELD(play, renderTextureShotHero);
  FIELD(play, shelvesSlotScript);
  FIELD(play, eggUnlockProcessPanel);
  FIELD(play, buttonCloseUnlockEgg);
  FIELD(play, processUnlockEggText);
  FIELD(play, iconEggProcessUnlock);
  FIELD(play, iconEggProcessUnlockBack);
  LIST(play, iconEggs);
  FIELD(play, fxUnlockEgg);
  FIELD(play, processPos);
  LIST(play, dotNexts);
  LIST(play, dotCurrents);
  LIST(play, dotDone);
  FIELD(play, sellEggPos);

  FIELD(machine, gachaMachineAnim);
  FIELD(machine, eggSpawnPos);
  FIELD(machine, buttonBuyEgg);
  FIELD(machine, eggIdle);
  FIELD(machine, eggGacha);
  TEMPLATE(machine, eggSuperHero);
  TEMPLATE(machine, eggDinosaurs);
  TEMPLATE(machine, eggPrincess);
  TEMPLATE(machine, eggTrans);
  TEMPLATE(machine, eggZoos);
  TEMPLATE(machine, eggHalloween);
  TEMPLATE(machine, eggDragon);
  TEMPLATE(machine, eggMonster);
  // This is a list of values and has no references to test, so its length is checked: 8, as many
  // as the egg templates above.
  fields.push_back({"machine.unlockOrderEggType", machine->unlockOrderEggType.size() == 8u});
#undef FIELD
#undef LIST
#undef TEMPLATE
  // EXPECT and not ASSERT, so the loop goes on past the first unset field.
  for (const Field& f : fields) EXPECT_TRUE(f.set) << f.name << " is not set";
}

// The UI camera draws the UI layer over the in-game camera's picture and nothing else; the
// screen canvases, all they hold, are on that layer and drawn after the UI camera; no world
// object is on it.
TEST_F(Scenes, GameplayDrawsItsCanvasesWithTheUiCameraAndTheWorldWithTheInGameOne) {
  open("Gameplay", 2);
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  ASSERT_TRUE(shell && shell->cameraUI && shell->cameraIngame);
  const engine::Camera& ui = *shell->cameraUI;
  const engine::Camera& ingame = *shell->cameraIngame;
  // A culling mask has one bit for each layer: layer 5, for example, would be 1 << 5 = 32.
  // Equality demands the UI bit and no other, while the AND on the next line looks at that one bit
  // and leaves the other layers free.
  EXPECT_EQ(ui.cullingMask, 1 << build::kUILayer);
  EXPECT_EQ(ingame.cullingMask & (1 << build::kUILayer), 0);
  // The camera with the higher depth draws later. Together with clearing depth alone, that keeps
  // the in-game picture visible behind the interface; a colour clear would wipe it.
  EXPECT_GT(ui.depth, ingame.depth);
  EXPECT_EQ(ui.clearFlags, engine::CameraClearFlags::Depth);
  EXPECT_EQ(engine::Camera::main(), &ingame);
  int screens = 0;
  // Walks an object and everything below it. It is a std::function because a lambda held in auto
  // cannot call itself by name, and the path in the message tells which object is on the wrong
  // layer.
  std::function<void(const engine::SceneObject&)> onUiLayer = [&](const engine::SceneObject& o) {
    EXPECT_EQ(o.layer, build::kUILayer) << build::pathOf(o);
    for (const engine::Transform* t : o.transform().children()) onUiLayer(t->gameObject());
  };
  for (engine::Canvas* c : w.engine().scenes().findObjectsOfType<engine::Canvas>()) {
    // A nested canvas is skipped here because the walk from its root reaches it.
    if (!c->isRootCanvas()) continue;
    SCOPED_TRACE(build::pathOf(c->gameObject()));
    if (c->renderMode == engine::RenderMode::WorldSpace) {
      EXPECT_NE(c->gameObject().layer, build::kUILayer);  // drawn in the world it stands in
      continue;
    }
    ++screens;
    // A canvas drawn as an overlay is not asked for its camera, but its objects must still be on
    // the UI layer.
    if (!c->drawnAsOverlay()) EXPECT_EQ(c->eventCamera(), &ui);
    onUiLayer(c->gameObject());
  }
  // Guards against a pass with nothing checked: if no screen canvas were found, the loop above
  // would have had nothing to fail on.
  EXPECT_GE(screens, 2);  // the hub's and the collection's
  // Renderers stand for the world's objects. One on the UI layer would be left out by the in-game
  // camera and drawn by the UI camera.
  for (engine::Renderer* r : w.engine().scenes().findObjectsOfType<engine::Renderer>())
    EXPECT_NE(r->gameObject().layer, build::kUILayer) << build::pathOf(r->gameObject());
  // Every world camera leaves the UI layer out.
  for (engine::Camera* c : w.engine().scenes().findObjectsOfType<engine::Camera>())
    if (c != &ui) EXPECT_EQ(c->cullingMask & (1 << build::kUILayer), 0) << c->gameObject().name();
}

// The win, lose and home screens each hold a native ad panel under their own placement,
// its views inside its container, all hidden while there is no ad.
TEST_F(Scenes, GameplayHoldsANativeAdPanelOnEachScreenThatShowsOne) {
  open("Gameplay");
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  GameplayController* hub = GameplayController::instance->get();
  ASSERT_TRUE(shell && hub);
  // What one panel must satisfy: the screen it has to sit under, and whether its own object starts
  // switched on.
  struct Row {
    const char* what;
    NativeAdPanel* panel;
    engine::Transform* screen;
    bool enabled;  // the win flow shows its panel only when an ad is ready
  };
  // The state is compared through activeSelf, so a panel switched on under a hidden win or lose
  // screen still counts as on.
  const Row rows[] = {{"win", shell->nativeAd_PopupWin.get(), shell->winPanel.get(), false},
                      {"lose", shell->nativeAd_PopupLose.get(), shell->losePanel.get(), true},
                      {"menu", shell->nativeAd_Menu.get(), hub->menuPanel.get(), true}};
  // Collects the placement names. Three panels must leave three entries, so two panels sharing a
  // placement would give 2 and fail.
  std::set<std::string> placements;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_NE(r.panel, nullptr);
    EXPECT_TRUE(r.panel->transform().isChildOf(*r.screen));
    EXPECT_EQ(r.panel->gameObject().activeSelf(), r.enabled);
    placements.insert(r.panel->AdsPosition);
    ASSERT_TRUE(r.panel->ContainerObj);
    const engine::Transform& container = r.panel->ContainerObj->transform();
    // The views have different types, so each is cast to Component to fit into one list.
    for (const engine::Component* view :
         {static_cast<const engine::Component*>(r.panel->ContentImage.get()),
          static_cast<const engine::Component*>(r.panel->IconLogoImage.get()),
          static_cast<const engine::Component*>(r.panel->IconAdChoicesImage.get()),
          static_cast<const engine::Component*>(r.panel->HeadLineText.get()),
          static_cast<const engine::Component*>(r.panel->AdvertiserText.get()),
          static_cast<const engine::Component*>(r.panel->CallToActionText.get())}) {
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(view->transform().isChildOf(container)) << view->gameObject().name();
    }
    // The rating sits in a row of its own, which a rating below 1 hides.
    ASSERT_TRUE(r.panel->RatingText);
    const engine::Transform* ratingRow = r.panel->RatingText->transform().parent();
    // The row has to lie strictly between the text and the container. With the text directly in
    // the container, its parent would be the container, and hiding the "row" would take the whole
    // ad away.
    EXPECT_TRUE(ratingRow != &container && ratingRow->isChildOf(container));
    EXPECT_FALSE(r.panel->ContainerObj->activeSelf());
    // Neither the ad's container nor the placeholder may show while no ad has arrived.
    EXPECT_FALSE(r.panel->ContainerDefaultNull->activeSelf());
  }
  EXPECT_EQ(placements.size(), 3u);
}

// At a phone's shape, a shorter one and a tablet's, the parts of the home view and of a pass
// do not cover each other: the title and the progress dots hang under the top bar, the
// first-dispense hand stands beside Play and off the native ad, and Play, the title and the
// periphery's buttons leave every shelf slot free.
TEST_F(Scenes, TheHomeViewAndThePassKeepTheirPartsApart) {
  // Width over height is 0.5625, 0.6 and 0.75, from the narrowest shape to the widest.
  for (auto [width, height] : {std::pair{540, 960}, std::pair{900, 1500}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    screen(width, height);
    // The scene is loaded again at each size, so the controllers are fetched again below and no
    // pointer from an earlier pass is kept.
    open("Gameplay", 60);
    GameplayController* hub = GameplayController::instance->get();
    CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
    DragPartController* play = DragPartController::instance->get();
    ASSERT_TRUE(hub && shell && play && shell->nativeAd_Menu && !play->dotNexts.empty());
    // Fails the test for an object without a graphic but returns an empty rectangle, so the
    // remaining pairs are still compared.
    auto area = [](const engine::SceneObject& o) {
      const auto* g = o.getComponent<engine::Graphic>();
      EXPECT_TRUE(g) << o.name();
      return g ? onScreen(*g) : engine::Rect{};
    };
    // Two rectangles are apart when, along x or along y, one ends before the other begins. A pixel
    // of overlap is forgiven: a right edge at 100 clears a left edge at 99.5, since 100 <= 100.5,
    // but not one at 98, where 100 > 99 and another side must separate them.
    auto apart = [](const engine::Rect& a, const engine::Rect& b) {
      constexpr float kSlack = 1.0f;
      return a.x + a.width <= b.x + kSlack || b.x + b.width <= a.x + kSlack ||
             a.y + a.height <= b.y + kSlack || b.y + b.height <= a.y + kSlack;
    };
    const engine::Rect bar = area(hub->menuPanel->find("TopBar")->gameObject());
    const engine::Rect playButton = area(*play->buttonGoGachaBox);
    // Measured on the container, which has a rectangle even while it is hidden for want of an ad,
    // so the room an ad would take is kept free.
    const engine::Rect ad = area(*shell->nativeAd_Menu->ContainerObj);
    const engine::Rect hand = area(*play->hintHandFirstGacha);
    const engine::Rect title = area(hub->menuPanel->find("Title")->gameObject());
    EXPECT_TRUE(apart(title, bar)) << "the title touches the top bar";
    for (const auto& dot : play->dotNexts)
      EXPECT_TRUE(apart(area(*dot), bar)) << "a progress dot is under the top bar";
    EXPECT_TRUE(apart(hand, playButton)) << "the hand covers Play";
    EXPECT_TRUE(apart(hand, ad)) << "the hand covers the native ad";
    EXPECT_TRUE(apart(playButton, ad)) << "Play covers the native ad";
    // What must not lie over a shelf slot. The periphery row is optional: without it, Play and the
    // title are still checked.
    std::vector<engine::Rect> clear{playButton, title};
    if (engine::Transform* row = hub->menuPanel->find("PeripheryButtons"))
      for (engine::Transform* b : row->children()) clear.push_back(area(b->gameObject()));
    const engine::Camera& camera = *shell->cameraIngame;
    for (const auto& slot : play->shelvesSlotScript->shelvesSlotCurrent) {
      // The slots stand in the world and are projected by the in-game camera, the interface by its
      // canvas's camera. Both end up in screen pixels, which makes them comparable.
      const engine::Vector3 at = camera.worldToScreenPoint(slot.slotShevesTransform->position());
      // The spot grows with the screen height: r is 19.2 pixels at 960 and about 41 at 2048, so
      // the square checked is twice that on a side.
      const float r = 0.02f * static_cast<float>(height);  // about a slot's half height
      const engine::Rect spot = engine::Rect::minMax(at.x - r, at.y - r, at.x + r, at.y + r);
      for (const engine::Rect& c : clear)
        EXPECT_TRUE(apart(spot, c)) << slot.heroId << " is covered";
    }
  }
}

// Presses an object of the interface where it shows.
void press(World& w, engine::Transform* o) {
  // A failure here returns before the tap but does not stop the calling test, whose own checks on
  // the result then run against an unpressed button.
  ASSERT_TRUE(o && o->gameObject().activeInHierarchy());
  const auto* g = o->gameObject().getComponent<engine::Graphic>();
  ASSERT_TRUE(g) << o->gameObject().name();
  const engine::Rect r = onScreen(*g);
  // The tap goes to the middle of the rectangle as screen input, not to the button's handler, so
  // the path from the pointer to the button is tested too.
  w.tap(r.x + r.width / 2, r.y + r.height / 2);
}

// The settings opened on the home view hold its native ad back; their Home button, which
// closes them, brings it again.
TEST_F(Scenes, HomeFromTheSettingsShowsTheHomeNativeAdAgain) {
  open("Gameplay");
  GameplayController* hub = GameplayController::instance->get();
  UIController* ui = UIController::instance->get();
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  ASSERT_TRUE(hub && ui && shell && shell->nativeAd_Menu && ui->settingPanel);
  const engine::SceneObject& ad = shell->nativeAd_Menu->gameObject();
  // The ad has to be on beforehand, or its being off after the press would prove nothing.
  ASSERT_TRUE(ad.activeSelf());
  // The path names a child and then its child, so renaming or moving either in the scene breaks
  // the lookup, and press reports it.
  press(w, hub->menuPanel->find("TopBar/SettingsButton"));
  w.advance(1.0);  // the short blocker after a press goes
  ASSERT_TRUE(ui->settingPanel->gameObject().activeSelf());
  EXPECT_FALSE(ad.activeSelf());
  press(w, ui->settingPanel->find("Box/HomeButton"));
  w.frames(10);
  EXPECT_FALSE(ui->settingPanel->gameObject().activeSelf());
  EXPECT_TRUE(hub->menuPanel->gameObject().activeInHierarchy());
  // Checked by activeSelf, the panel's own switch, which is what the settings turn off and on
  // again.
  EXPECT_TRUE(ad.activeSelf());
}

// Replay on the lose screen takes the screen away and starts the level again from a clear
// holding place.
TEST_F(Scenes, ReplayOnTheLoseScreenHidesItAndClearsTheLevel) {
  open("Gameplay");
  CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
  ASSERT_TRUE(shell && shell->losePanel && shell->draftPos);
  // Gives the replay something to clear. Without it, a count of 0 at the end could come from a
  // holding place that was empty all along.
  engine::SceneObject::create("Leftover", &shell->draftPos->gameObject());
  // L brings up the lose screen; the 2.5 s let it arrive before the button is looked up and
  // pressed.
  w.key(engine::KeyCode::L);
  w.advance(2.5);
  ASSERT_TRUE(shell->losePanel->gameObject().activeSelf());
  press(w, shell->losePanel->find("Box/ReplayButton"));
  // The result is read some frames after the press, so a removal that waits for the end of a frame
  // has been carried out.
  w.frames(10);
  EXPECT_FALSE(shell->losePanel->gameObject().activeSelf());
  EXPECT_EQ(shell->draftPos->childCount(), 0);
}

// The placeholder, when a designer switches it on, opens the store page.
TEST_F(Scenes, TheNativePlaceholderOpensTheStorePage) {
  open("Gameplay");
  // The test adds an ads controller of its own to the opened scene before it touches the panel.
  engine::SceneObject::create("AdsController").addComponent<AdsController>();
  NativeAdPanel* menu = CoreGameplay_Controller::instance->get()->nativeAd_Menu.get();
  ASSERT_NE(menu, nullptr);
  // Does by code what the designer's switch would do, then asks the panel to show its placeholder.
  menu->showDefaultWhileNull = true;
  menu->setContainerDefaultNull(true);
  w.frames(2);
  // Measured after the frames above, with the placeholder already shown.
  const engine::Rect r = onScreen(*menu->ContainerDefaultNull->getComponent<engine::Graphic>());
  w.tap(r.x + r.width / 2, r.y + r.height / 2);
  w.frames(2);
  // Exactly one line: the tap must open the page and must not open it twice.
  EXPECT_EQ(w.console().count("open url "), 1);
}

TEST_F(Scenes, RunBattleFitsItsCamerasThroughItsHub) {
  // Set before the scene opens, because the cameras are fitted to the screen while it starts.
  screen(1536, 2048);
  open("RunBattle", 3);
  auto* controller = RunBattleController::instance->get();
  ASSERT_NE(controller, nullptr);
  // An orthographic size is half the height in view, so 12.8 shows 25.6 units upwards and, at 1536
  // by 2048, 19.2 across. Both cameras must agree, or interface and world would be scaled
  // differently.
  EXPECT_NEAR(controller->cameraUI->orthographicSize, 12.8f, 1e-3f);
  EXPECT_NEAR(controller->cameraIngame->orthographicSize, 12.8f, 1e-3f);
  EXPECT_FLOAT_EQ(UIController::instance->get()->matchWidthOrHeight, 1);
}

// Every shown graphic lies on the screen (a pixel of slack for rounding).
void expectAllOnScreen(int width, int height) {
  int seen = 0;
  for (auto* g : engine::Engine::current().scenes().findObjectsOfType<engine::Graphic>()) {
    // Hidden or disabled graphics are left out, since panels waiting off the screen are no fault.
    if (!g->gameObject().activeInHierarchy() || !g->enabled()) continue;
    ++seen;
    const engine::Rect r = onScreen(*g);
    EXPECT_GE(r.x, -1.0f) << g->gameObject().name();
    EXPECT_GE(r.y, -1.0f) << g->gameObject().name();
    EXPECT_LE(r.x + r.width, width + 1.0f) << g->gameObject().name();
    EXPECT_LE(r.y + r.height, height + 1.0f) << g->gameObject().name();
  }
  // Keeps an empty or unloaded screen from passing because there was nothing to measure.
  EXPECT_GT(seen, 3);
}

// The boot screen, the home view and the win and lose screens: on the screen at both
// shapes, and as their pictures at a quarter of the tall one.
struct View {
  const char* name;
  const char* scene;
  double seconds;
  engine::KeyCode key;  // Escape: none
};

// Scenes is already a gtest Test, so the parameter comes from WithParamInterface. TestWithParam
// would bring in a second Test base and make the class ambiguous.
class Screens : public Scenes, public ::testing::WithParamInterface<View> {};

TEST_P(Screens, StayOnTheScreenAndLookAsBefore) {
  const View& v = GetParam();
  for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{270, 480}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    screen(width, height);
    // The same world serves all three sizes. Loading the scene again replaces the win or lose
    // screen that the key opened in the pass before.
    w.engine().scenes().loadSceneNow(v.scene);
    w.advance(v.seconds);
    if (v.key != engine::KeyCode::Escape) {
      w.key(v.key);
      w.advance(2.5);
    }
    expectAllOnScreen(width, height);
    // The picture is taken at 270 by 480 alone, a quarter of 1080 by 1920 on each side. The larger
    // sizes are checked by position.
    if (width == 270)
      engine::testing::expectScreenLike(engine::testing::gameReference("scenes", v.name));
  }
  // Read once after the loop with no clearing in between, so an error at any of the three sizes
  // fails the case.
  EXPECT_EQ(w.console().count(LogLevel::Error, ""), 0);
}

// The name serves twice, as the end of the test's name and as the name of the reference picture,
// so renaming a row means renaming its picture.
INSTANTIATE_TEST_SUITE_P(Views, Screens,
                         ::testing::Values(View{"boot", "LoadingScene", 2.0,
                                                engine::KeyCode::Escape},
                                           View{"home", "Gameplay", 1.0, engine::KeyCode::Escape},
                                           View{"win", "Gameplay", 1.0, engine::KeyCode::W},
                                           View{"lose", "Gameplay", 1.0, engine::KeyCode::L}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

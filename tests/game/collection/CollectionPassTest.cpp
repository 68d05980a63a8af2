// Collection play in its scene, driven only by injected touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/Network.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Device.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/HitPointSticker.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/Joystick_EggChoose.h"
#include "game/collection/Joystick_Sticker.h"
#include "game/collection/PartDragScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/components/PoolingScript.h"
#include "game/egg/EggOpener.h"
#include "game/egg/EggScript.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StickerData.h"
#include "game/scenes/Build.h"
#include "game/scenes/Scenes.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/AnalyticsOut.h"
#include "support/Legibility.h"
#include "support/Picture.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr double kBootSeconds = 30.0;  // the boot gives way within it, ads and consent included
constexpr double kWaitSeconds = 30.0;  // a step of play comes within it, a full-screen ad first

engine::Color mostFrequentOpaque(const engine::Texture2D& texture) {
  std::vector<std::pair<engine::Color, int>> counts;
  for (const engine::Color& c : texture.getPixels()) {
    if (c.a < 0.9f) continue;
    auto it =
        std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == c; });
    if (it == counts.end())
      counts.emplace_back(c, 1);
    else
      ++it->second;
  }
  auto best = std::max_element(counts.begin(), counts.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; });
  return best == counts.end() ? engine::Color::black() : best->first;
}

int pixelsNear(const engine::PngImage& image, const engine::Color& c) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    auto near = [](std::uint8_t v, float want) { return std::abs(v / 255.0f - want) < 0.04f; };
    if (near(image.rgba[i], c.r) && near(image.rgba[i + 1], c.g) && near(image.rgba[i + 2], c.b))
      ++n;
  }
  return n;
}

// The program's start as it ships: its local network, then the boot scene giving way to
// "Gameplay" as its builder makes it; collection play is then driven by touches alone. The
// remote values a test asks for are the Firebase stand-in's server values, set before the
// boot fetches them.
struct Pass : ::testing::Test {
  engine::testing::World w;
  std::optional<app::Network> network;
  std::vector<std::pair<std::string, std::string>> serverValues;
  DragPartController* play = nullptr;
  engine::Camera* camera = nullptr;
  std::size_t sentBeforeGameplay = 0;  // analytics calls of the boot scene

  void SetUp() override { boot(); }
  void boot() {
    network.reset();
    network.emplace(w.engine(), app::NetworkMode::Local, true);
    auto& firebase = w.engine().service<sdk::firebase::FirebaseSimulator>();
    Json values = Json::object();
    for (const auto& [key, value] : firebase.serverValues()) values[key] = value;
    for (const auto& [key, value] : serverValues) values[key] = value;
    firebase.setServerValues(values);
    auto& scenes = w.engine().scenes();
    registerScenes(scenes);
    scenes.loadSceneNow("LoadingScene");
    while (scenes.activeSceneName() != "Gameplay" && w.time().realTime < kBootSeconds) w.frame();
    ASSERT_EQ(scenes.activeSceneName(), "Gameplay");
    sentBeforeGameplay = firebaseEvents().size();
    play = DragPartController::instance->get();
    ASSERT_TRUE(play);
    CoreGameplay_Controller* shell = CoreGameplay_Controller::instance->get();
    ASSERT_TRUE(shell && shell->cameraIngame);
    camera = shell->cameraIngame.get();
    ASSERT_TRUE(until([&] { return play->buttonGoGachaBox->activeSelf(); }));  // the home view
  }
  // Frames until `done` holds, at most `seconds`: whether it came. A full-screen ad may
  // come first; the stand-ins close theirs within seconds, as a person would.
  bool until(const std::function<bool()>& done, double seconds = kWaitSeconds) {
    const double end = w.time().realTime + seconds;
    while (!done()) {
      if (w.time().realTime >= end) return false;
      w.frame();
    }
    return true;
  }
  // Kills the process (uncommitted writes are lost) and starts the program again.
  void relaunch() {
    w.relaunch();
    boot();
  }
  // Started again on a screen of this size, as a device of that shape starts the game.
  void bootAt(int width, int height) {
    w.relaunch();
    w.engine().service<engine::Device>().setScreenSize(width, height);
    boot();
  }
  std::vector<sdk::RecordedCall> firebaseEvents() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  SaveGame& save() { return *SaveGame::instance->get(); }
  std::vector<std::string> problems() {
    std::vector<std::string> out;
    for (const auto& line : w.console().lines())
      if (line.level != engine::LogLevel::Info) out.push_back(line.text);
    return out;
  }
  // One whole pass from the home view; the hero's id. Stops at the unlock popup when
  // `closeUnlock` is false.
  std::string runPass(bool closeUnlock = true) {
    std::string heroId;
    [&] {
      if (play->buttonGoGachaBox->activeSelf()) {
        tap(play->buttonGoGachaBox);
        w.advance(9.0);
      }
      chooseAnEgg();
      toAssembly();
      heroId = play->heroScriptCurrent->heroId;
      assemble();
      toStickers();
      pasteSticker();
      w.advance(0.3);
      tap(play->buttonDoneSticker);
      toShelf();
      if (closeUnlock && play->buttonCloseUnlockEgg->activeInHierarchy()) {
        tap(play->buttonCloseUnlockEgg);
        w.advance(4.0);
      }
    }();
    return heroId;
  }

  // The game's events sent since "Gameplay" became active (the ad events of the bridge's
  // relay left out: their number depends on the ads the stand-ins serve).
  std::vector<std::string> sent() {
    std::vector<std::string> names;
    const auto calls = firebaseEvents();
    for (std::size_t i = sentBeforeGameplay; i < calls.size(); ++i) {
      const auto& call = calls[i];
      std::string name = call.args["event"].get<std::string>();
      if (name.rfind("ad_", 0) == 0) continue;
      if (name == "funnel_user")
        for (const auto& p : call.args["params"])
          if (p["name"] == "checkpoint") name += ":" + p["value"].get<std::string>();
      names.push_back(name);
    }
    return names;
  }
  float screenWidth() {
    return static_cast<float>(w.engine().service<engine::Device>().screenWidth());
  }
  float screenHeight() {
    return static_cast<float>(w.engine().service<engine::Device>().screenHeight());
  }
  Vector2 onScreen(Vector3 world) {
    const Vector3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector2 onScreen(const engine::Ref<SceneObject>& ui) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&ui->transform());
    auto at = rect ? rect->screenPoint() : std::nullopt;
    EXPECT_TRUE(at) << ui->name();
    return at.value_or(Vector2(0.0f));
  }
  // What a press at `at` lands on first: the topmost graphic there; none over the world.
  engine::Graphic* topAt(Vector2 at) {
    const auto hits = w.engine().service<engine::EventSystem>().raycastAll(at);
    return hits.empty() ? nullptr : hits.front();
  }
  // Waits, as a person does, until a press at `at` reaches `ui` (none: the world): a
  // full-screen ad and the kit's overlay before it go first. Whatever still covers it fails.
  void waitUncovered(Vector2 at, const SceneObject* ui = nullptr) {
    const bool clear = until([&] {
      const engine::Graphic* g = topAt(at);
      return ui ? g && g->transform().isChildOf(ui->transform()) : !g;
    });
    const engine::Graphic* g = topAt(at);
    ASSERT_TRUE(clear) << (ui ? ui->name() : std::string("the world")) << " is covered by "
                       << (g ? build::pathOf(g->gameObject()) : std::string("nothing"));
  }
  void tap(Vector2 at) { w.tap(at.x, at.y); }
  void tap(const engine::Ref<SceneObject>& ui) {
    ASSERT_TRUE(ui && ui->activeInHierarchy()) << (ui ? ui->name() : "none");
    const Vector2 at = onScreen(ui);
    waitUncovered(at, ui.get());
    tap(at);
  }
  // Two presses in a row: the second comes while the first one's effect is pending.
  void tapTwice(const engine::Ref<SceneObject>& ui) {
    const Vector2 at = onScreen(ui);
    waitUncovered(at, ui.get());
    tap(at);
    tap(at);
  }
  // Press at `from`, glide the pointer to `to` in frames, and (when `release`) let go.
  void drag(Vector2 from, Vector2 to, int frames, bool release = true) {
    w.pointerDown(from.x, from.y);
    for (int i = 1; i <= frames; ++i) {
      const Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
      w.pointerMove(p.x, p.y);
    }
    if (release) w.pointerUp();
  }
  // Drags the first egg on hand into the choice circle and presses choose.
  void chooseAnEgg() {
    ASSERT_FALSE(play->eggScriptCurrents.empty());
    EggScript* egg = play->eggScriptCurrents[0].get();
    waitUncovered(onScreen(egg->transform().position()));
    drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
    w.advance(0.5);
    ASSERT_EQ(play->eggScriptChoose.get(), egg);
    tapTwice(play->buttonChooseEgg);
    ASSERT_TRUE(
        until([&] { return play->epicHeroOfferPanel->activeSelf() || play->heroScriptCurrent; }));
    w.advance(0.5);
    if (play->epicHeroOfferPanel->activeSelf()) {  // an epic roll: decline it
      tap(onScreen(engine::Ref<SceneObject>(
          play->epicHeroOfferPanel->transform().find("ButtonCloseEpic")->gameObject())));
      w.advance(0.5);
    }
  }
  // From the choice to the reveal: the egg opens and the hero's parts lie ready.
  void toAssembly() {
    EggScript* egg = play->eggScriptChoose.get();
    ASSERT_TRUE(egg);
    testing::EggOpener opener(w);
    ASSERT_TRUE(opener.waitFor([&] { return play->processStepCurrent == 1; }));
    ASSERT_TRUE(opener.open(*egg));  // the three layers of its theme, by touch
    ASSERT_TRUE(until([&] { return play->processStepCurrent == 2; }));
  }
  // From the last part to the sticker stage.
  void toStickers() {
    ASSERT_TRUE(until([&] { return play->stickerIconPanel->gameObject().activeSelf(); }));
    w.advance(1.0);  // the panel comes in
  }
  // From the done button to the shelf: the snapshot, the flight and the unlock popup (or the
  // next pass at once).
  void toShelf() {
    ASSERT_TRUE(until([&] {
      return play->buttonCloseUnlockEgg->activeInHierarchy() || play->processStepCurrent == 0;
    }));
    w.advance(1.0);
  }
  // Taps the first part onto the hero and carries every other one into the merge area.
  void assemble() {
    HeroScript* hero = play->heroScriptCurrent.get();
    ASSERT_TRUE(hero);
    const Vector2 mergeArea = onScreen(play->partMergePos->position());
    for (std::size_t i = 0; i < hero->bodyPartTargets.size(); ++i) {
      PartDragScript* part = hero->bodyPartTargets[i].get();
      const Vector2 at = onScreen(part->rootMeshTransform->position());
      waitUncovered(at);
      if (i == 0) {
        tap(at);
      } else {
        w.pointerDown(at.x, at.y);
        w.advance(0.5);  // the pick-up pose
        drag(at, mergeArea, 10, false);
        w.pointerUp();
      }
      w.advance(1.0);
      EXPECT_TRUE(part->isDoneDrag) << i;
    }
  }
  // Picks the first unlocked sticker and drags it onto the hero's first part.
  void pasteSticker(bool waitForTheSlot = true) {
    HeroScript* hero = play->heroScriptCurrent.get();
    ASSERT_TRUE(hero);
    auto* list = play->stickerIconList.get();
    for (int i = 0; i < list->childCount(); ++i) {
      auto* slot = list->child(i);
      auto* lock = slot->child(0)->child(1);
      if (!slot->gameObject().activeSelf() || lock->gameObject().activeSelf()) continue;
      const Vector2 from = *static_cast<engine::RectTransform*>(slot)->screenPoint();
      const Vector2 to = onScreen(hero->bodyPartTargets[0]->rootMeshTransform->position());
      if (waitForTheSlot) waitUncovered(from, &slot->gameObject());
      drag(from, to, 12);
      return;
    }
    FAIL() << "no unlocked sticker";
  }
  // Every hero of the theme built before (with a snapshot that is not an image).
  void allBuilt(const std::string& theme) {
    auto* heroes = w.engine().service<engine::Resources>().dataAsset<EggHeroDataScriptable>(
        "eggs/EggHeroData_" + theme);
    ASSERT_TRUE(heroes);
    for (const auto* list : {&heroes->heroNormalIds, &heroes->heroEpicIds})
      for (const auto& id : *list)
        w.engine().service<engine::KeyValueStore>().setString(id + "_IconDone", "old");
  }
  std::string snapshotOf(const std::string& heroId) {
    return w.engine().service<engine::KeyValueStore>().getString(heroId + "_IconDone");
  }
};

TEST_F(Pass, FromTheGachaToTheShelfByTouchAlone) {
  w.advance(0.5);
  ASSERT_TRUE(play->buttonGoGachaBox->activeSelf());
  tap(play->buttonGoGachaBox);
  w.advance(9.0);  // the blow, the dispense and the choice's camera move
  ASSERT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_EQ(play->getGachaCount(), 1);

  chooseAnEgg();
  toAssembly();  // hand-off, opening and reveal
  const std::string heroId = play->heroScriptCurrent->heroId;
  assemble();
  toStickers();  // completion and the sticker stage opening
  pasteSticker();
  w.advance(0.3);
  EXPECT_EQ(play->listStickerDone.size(), 1u);
  // The pasted sticker's own colour: the most frequent opaque one of its decal.
  const auto* pasted = play->heroScriptCurrent->stickerDatas[play->listStickerDone[0] - 1];
  const engine::Color stickerColour = mostFrequentOpaque(*pasted->stickerTexture);
  tapTwice(play->buttonDoneSticker);  // the second while its ad is pending
  toShelf();  // the stage's end, the snapshot, the flight and the unlock popup
  EXPECT_EQ(play->getEggOpenCount(), 1);
  ASSERT_TRUE(play->buttonCloseUnlockEgg->activeInHierarchy());
  tapTwice(play->buttonCloseUnlockEgg);
  w.advance(4.0);
  EXPECT_EQ(play->processStepCurrent, 0);  // the next pass: the choice of the two left
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);
  EXPECT_EQ(play->getEggOpenCount(), 1);

  const std::string snapshot = snapshotOf(heroId);
  auto bytes = engine::base64Decode(snapshot);
  ASSERT_TRUE(bytes);
  auto image = engine::decodePng(*bytes);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 256);
  EXPECT_GT(pixelsNear(*image, stickerColour), 100) << "the sticker shows in the snapshot";

  // Events and checkpoints in order (the kit's level records between them).
  const std::vector<std::string> expected = {
      "loading_end",         "home_view",         "funnel_user:home", "home_get_egg",
      "level_start",
      "level_end",  // dispense
      "level_start",
      "funnel_user:first_layer", "starter_layer_screen", "funnel_user:second_layer",
      "middle_layer_screen", "funnel_user:third_layer", "finisher_layer_screen",
      "funnel_user:build",   "build_screen",      "funnel_user:sticker",
      "sticker_screen",      "click_done",        "sticker_egg",      "funnel_user:collection",
      "funnel_user:get_egg", "level_end",         "campaign_open_1",  "collection_screen"};
  EXPECT_EQ(sent(), expected);
  // What the game's own senders sent in the pass went out whole.
  engine::testing::expectEverySentAnalyticsCallWentOutWhole(w);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The reveal fades the opening backdrop out; the next pass shows it again, not invisible.
TEST_F(Pass, TheOpeningBackdropShowsAgainOnTheSecondPass) {
  w.advance(0.5);
  runPass();
  auto* backdrop = play->bg_OpenEgg->getComponent<engine::Image>();
  ASSERT_TRUE(backdrop);
  EXPECT_FALSE(play->bg_OpenEgg->activeSelf());
  EXPECT_EQ(backdrop->color.a, 0.0f);  // faded out at the reveal
  if (play->buttonGoGachaBox->activeSelf()) {
    tap(play->buttonGoGachaBox);
    w.advance(9.0);
  }
  chooseAnEgg();
  testing::EggOpener opener(w);
  ASSERT_TRUE(opener.waitFor([&] { return play->processStepCurrent == 1; }));
  EXPECT_TRUE(play->bg_OpenEgg->activeInHierarchy());
  EXPECT_EQ(backdrop->color.a, 0.5f);  // the scene's own alpha, as on the first pass
}

TEST_F(Pass, TheSceneBuildsWithEveryReferenceSetAndStartsQuietly) {
  w.advance(0.5);
  EXPECT_EQ(problems(), std::vector<std::string>{});
  EXPECT_EQ(play->shelvesSlotScript->shelvesSlotCurrent.size(), 48u);
  EXPECT_EQ(play->shelvesSlotScript->slotInRow, 4);
  EXPECT_TRUE(play->buttonGoGachaBox->activeSelf());
  EXPECT_FALSE(play->processPos->activeSelf());
  auto* shot = play->cameraShotHero->getComponent<engine::Camera>();
  ASSERT_TRUE(shot && play->renderTextureShotHero);
  EXPECT_EQ(play->renderTextureShotHero->width(), 256);
  EXPECT_EQ(shot->cullingMask, 1 << build::kPartLayer);
  EXPECT_EQ(play->joystick_DragPart->speedMove, 50);
  EXPECT_TRUE(play->joystick_Sticker->hitPointSticker->preview);
}

struct Refund : Pass {
  void SetUp() override {
    serverValues = {{"coin_refund_normal", "20"}, {"coin_refund_epic", "50"}};
    Pass::SetUp();
  }
};

TEST_F(Refund, ADuplicateRefundsOffersBothButtonsAndItsNewSnapshotReplacesTheOld) {
  // The refund flies as the scene's coin icons to the coin counter, each crediting its
  // share as it lands.
  GameplayController* hub = GameplayController::instance->get();
  ASSERT_TRUE(hub && hub->cashFlyEffectPoolingScript && hub->coinPosFly);
  PoolingScript& coins = *hub->cashFlyEffectPoolingScript;
  // Every hero of the first theme built before, with a snapshot that is not an image.
  auto& store = w.engine().service<engine::KeyValueStore>();
  for (const char* theme : {"Zoos"}) {
    auto* heroes = w.engine().service<engine::Resources>().dataAsset<EggHeroDataScriptable>(
        std::string("eggs/EggHeroData_") + theme);
    ASSERT_TRUE(heroes);
    for (const auto* list : {&heroes->heroNormalIds, &heroes->heroEpicIds})
      for (const auto& id : *list) store.setString(id + "_IconDone", "old");
  }
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  chooseAnEgg();
  toAssembly();
  HeroScript* hero = play->heroScriptCurrent.get();
  ASSERT_TRUE(hero);
  const std::string heroId = hero->heroId;
  const int refund = hero->isEpicHero ? 50 : 20;
  const int cash = play->shelvesSlotScript ? SaveGame::instance->get()->getCash() : 0;
  assemble();
  ASSERT_TRUE(until([&] { return play->duplicateHeroPos->activeSelf(); }));
  EXPECT_EQ(play->duplicateHeroText->text, "+" + std::to_string(refund));
  // In the air: coin icons shown on the screen, on their way to the counter.
  const Vector2 counter = onScreen(engine::Ref<SceneObject>(hub->coinPosFly->gameObject()));
  int flying = 0;
  double nearest = 1e9;
  for (int i = 0; i < 150; ++i) {  // the last lands within 1.5 s
    w.frame();
    for (const auto& coin : coins.pooledObjects) {
      if (!coin || !coin->activeInHierarchy()) continue;
      ++flying;
      const Vector2 at = onScreen(coin);
      EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= screenWidth() && at.y <= screenHeight())
          << at.x << "," << at.y;
      nearest = std::min(nearest, static_cast<double>(glm::length(at - counter)));
    }
  }
  EXPECT_GT(flying, 0);
  EXPECT_LT(nearest, 0.1 * screenHeight()) << "the coins reach the counter";
  w.advance(2.5);
  EXPECT_EQ(SaveGame::instance->get()->getCash(), cash + refund);
  EXPECT_EQ(coins.pooledObjects.size(), 15u);  // 15 icons carried the coins
  const auto events = sent();
  EXPECT_NE(std::find(events.begin(), events.end(), "earn_virtual_currency"), events.end());

  toStickers();
  pasteSticker();
  w.advance(0.3);
  tap(play->buttonDoneSticker);
  ASSERT_TRUE(until([&] { return play->buttonShelvesAfterDone->activeInHierarchy(); }));
  w.advance(0.5);
  EXPECT_TRUE(play->buttonRemoveAfterDone->activeInHierarchy());
  EXPECT_EQ(snapshotOf(heroId), "old");
  const Vector2 shelve = onScreen(play->buttonShelvesAfterDone);
  tap(shelve);
  tap(shelve);  // while its interstitial is pending: ignored
  ASSERT_TRUE(until([&] { return play->processStepCurrent == 0; }));
  EXPECT_EQ(play->getEggOpenCount(), 1);  // one pass, shelved once
  auto bytes = engine::base64Decode(snapshotOf(heroId));
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(engine::decodePng(*bytes));
  EXPECT_FALSE(play->eggUnlockProcessPanel->activeSelf());  // a duplicate unlocks nothing
  EXPECT_EQ(play->processStepCurrent, 0);                   // the next pass at once
}

TEST_F(Pass, RelaunchRestoresTheEggsOnHandAndTheShelvedSnapshot) {
  w.advance(0.5);
  const std::string heroId = runPass();
  ASSERT_FALSE(heroId.empty());
  const int gacha = play->getGachaCount();
  relaunch();
  w.advance(0.5);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);
  EXPECT_EQ(play->getEggOpenCount(), 1);
  EXPECT_EQ(play->getGachaCount(), gacha);
  for (const auto& slot : play->shelvesSlotScript->shelvesSlotCurrent) {
    if (slot.heroId != heroId) continue;
    EXPECT_TRUE(slot.iconDone);
    EXPECT_FALSE(slot.slotShevesTransform->child(0)->gameObject().activeSelf());
  }
  // The next press offers the eggs on hand; nothing is dispensed.
  tap(play->buttonGoGachaBox);
  w.advance(4.0);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);
  EXPECT_EQ(play->getGachaCount(), gacha);
}

TEST_F(Pass, AKillOnceTheOpeningBeganLeavesTheOtherEggsAndNoHero) {
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  chooseAnEgg();
  // The opening has begun: the chosen egg left the stored list.
  ASSERT_TRUE(until([&] { return play->processStepCurrent == 1; }));
  ASSERT_TRUE(play->heroScriptCurrent);
  const std::string heroId = play->heroScriptCurrent->heroId;
  relaunch();
  w.advance(0.5);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);
  EXPECT_EQ(play->getEggOpenCount(), 0);
  EXPECT_EQ(snapshotOf(heroId), "");
  EXPECT_TRUE(play->buttonGoGachaBox->activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(EggDropBack, FullTimeFromFiveUnitsShorterNearer) {
  struct Row {
    float distance, seconds;
  } rows[] = {{0.0f, 0.0f}, {1.25f, 0.1f}, {5.0f, 0.2f}, {12.0f, 0.2f}, {-1.0f, 0.0f}};
  for (const Row& r : rows)
    EXPECT_NEAR(Joystick_EggChoose::dropBackSeconds(r.distance), r.seconds, 1e-5f) << r.distance;
}

TEST_F(Pass, ASwappedEggIsTossedBackAndAReleasedPartDropsBackInItsTime) {
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  ASSERT_GE(play->eggScriptCurrents.size(), 2u);
  EggScript* first = play->eggScriptCurrents[0].get();
  EggScript* second = play->eggScriptCurrents[1].get();
  const Vector2 circle = onScreen(play->eggChoosePos->position());
  waitUncovered(onScreen(first->transform().position()));
  drag(onScreen(first->transform().position()), circle, 20);
  w.advance(0.5);
  ASSERT_EQ(play->eggScriptChoose.get(), first);
  waitUncovered(onScreen(second->transform().position()));
  drag(onScreen(second->transform().position()), circle, 20);
  w.physicsSteps(2);
  EXPECT_EQ(play->eggScriptChoose.get(), second);
  EXPECT_FALSE(first->isChoosing);
  w.advance(0.32);  // the toss takes 0.3 s
  const Vector3 back = play->eggUnchoosePoint->position();
  EXPECT_LE(std::abs(first->transform().position().x - back.x), 2.0f + 1e-3f);
  EXPECT_NEAR(first->transform().position().z, back.z, 0.2f);

  tap(play->buttonChooseEgg);
  ASSERT_TRUE(
      until([&] { return play->epicHeroOfferPanel->activeSelf() || play->heroScriptCurrent; }));
  w.advance(0.5);
  if (play->epicHeroOfferPanel->activeSelf()) {
    tap(onScreen(engine::Ref<SceneObject>(
        play->epicHeroOfferPanel->transform().find("ButtonCloseEpic")->gameObject())));
    w.advance(0.5);
  }
  toAssembly();
  PartDragScript* part = play->heroScriptCurrent->bodyPartTargets[1].get();
  const Vector2 at = onScreen(part->rootMeshTransform->position());
  waitUncovered(at);
  w.pointerDown(at.x, at.y);
  w.advance(0.5);                                  // picked up and posed
  drag(at, at + Vector2(150.0f, 0.0f), 6, false);  // carried aside, away from the hero
  EXPECT_GT(glm::length(part->dragTransform->localPosition), 0.1f);
  w.pointerUp();
  w.advance(0.15);  // the release is seen 0.05 s later, then 0.2 s back
  EXPECT_GT(glm::length(part->dragTransform->localPosition), 0.01f);
  w.advance(0.3);
  EXPECT_LT(glm::length(part->dragTransform->localPosition), 1e-3f);
  EXPECT_TRUE(part->partTransparent->activeSelf());
  EXPECT_FALSE(part->isDoneDrag);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Pass, TheEpicOfferHandsOneHeroOutWhenItsVideoAndItsCloseBothAnswer) {
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  EggScript* egg = play->eggScriptCurrents[0].get();
  egg->epicRateCurrent = 100;  // sure to roll epic
  waitUncovered(onScreen(egg->transform().position()));
  drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
  w.advance(0.5);
  tap(play->buttonChooseEgg);
  ASSERT_TRUE(until([&] { return play->epicHeroOfferPanel->activeSelf(); }));
  w.advance(0.5);
  const std::string offered = play->epicHeroOfferCurrent;
  auto button = [&](const char* name) {
    return engine::Ref<SceneObject>(play->epicHeroOfferPanel->transform().find(name)->gameObject());
  };
  GameplayController::instance->get()->debugTool_IsSkipAllAds = true;  // the video rewards
  tap(button("ButtonRewardEpic"));
  play->cancleEpicHeroOffer();  // a close answered after the reward (its button is hidden)
  w.advance(3.0);
  EXPECT_FALSE(play->epicHeroOfferPanel->activeSelf());
  ASSERT_TRUE(play->heroScriptCurrent);
  EXPECT_EQ(play->heroScriptCurrent->heroId, offered);  // the reward came first
  EXPECT_TRUE(w.engine().service<engine::KeyValueStore>().has("Reward_Epic_" + offered));
  EXPECT_EQ(play->characterParentTransform->childCount(), 1);  // one hand-off
}

// The sale asked for while the choice is being confirmed: the egg goes to its opening, it
// is not sold out from under it.
TEST_F(Pass, ASaleWhileTheChoiceIsBeingConfirmedIsIgnored) {
  allBuilt("Zoos");                                // its eggs can be sold
  save().setValueNode("EggOpenedCount", 4, true);  // the choice asks for an interstitial
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  EggScript* egg = play->eggScriptCurrents[0].get();
  waitUncovered(onScreen(egg->transform().position()));
  const engine::Ref<EggScript> chosen(egg);
  drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
  w.advance(0.5);
  ASSERT_TRUE(play->sellEggPos->activeSelf());
  tap(play->buttonChooseEgg);
  play->sellEgg();  // as the sell control would, while the choice is being confirmed
  w.advance(0.3);   // a sale would have shrunk the egg away by now
  ASSERT_TRUE(chosen);
  EXPECT_GT(chosen->transform().localScale.x, 0.5f);
  w.advance(4.0);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);  // the chosen egg went to its opening, not sold
  EXPECT_TRUE(play->heroScriptCurrent);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The home view: every hero's slot on the shelves, as pictures checked in under tests/,
// at a phone's size and a tablet's.
TEST_F(Pass, TheFullShelfLooksAsItsReferenceFrame) {
  for (auto [width, height, name] : {std::tuple{540, 960, "shelf"},
                                     std::tuple{1536, 2048, "shelf-1536x2048"}}) {
    SCOPED_TRACE(name);
    bootAt(width, height);
    w.advance(0.5);
    auto shot = engine::ScreenCapture::captureScreenshotAsTexture();
    w.frame();
    ASSERT_TRUE(shot);
    const std::vector<std::uint8_t> actual = shot->encodeToPNG();
    auto decoded = engine::decodePng(actual);
    ASSERT_TRUE(decoded);
    const auto file = engine::testing::gameReference("collection", name);
    if (std::getenv("SE_WRITE_REFERENCE")) {
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(actual.data()),
                 static_cast<std::streamsize>(actual.size()));
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "no reference picture at " << file;
    std::vector<std::uint8_t> bytesIn((std::istreambuf_iterator<char>(in)), {});
    auto reference = engine::decodePng(bytesIn);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->width, decoded->width);
    ASSERT_EQ(reference->height, decoded->height);
    long long total = 0;
    for (std::size_t i = 0; i < decoded->rgba.size(); ++i)
      total += std::abs(decoded->rgba[i] - reference->rgba[i]);
    // Glyphs of the button's label may differ a little between font builds.
    EXPECT_LE(static_cast<double>(total) / static_cast<double>(decoded->rgba.size()), 0.5);
  }
}

// The home view at each screen shape the game is started on: no button above or below
// the shelves lies over a hero's slot.
TEST_F(Pass, TheHomeViewsButtonsLeaveEveryShelfSlotClear) {
  for (auto [width, height] : {std::pair{540, 960}, std::pair{720, 1280}, std::pair{900, 1500},
                               std::pair{1080, 1920}, std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    bootAt(width, height);
    ASSERT_TRUE(until([&] {
      return glm::length(camera->transform().position() - play->camViewShelves->position()) < 1e-3f;
    }));
    w.frame();
    std::vector<std::pair<std::string, engine::Rect>> slots;
    for (const auto& slot : play->shelvesSlotScript->shelvesSlotCurrent) {
      ASSERT_TRUE(slot.slotShevesTransform);
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (auto* r :
           slot.slotShevesTransform->gameObject().getComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        for (int corner = 0; corner < 8; ++corner) {
          const Vector3 p = camera->worldToScreenPoint({corner & 1 ? b.max().x : b.min().x,
                                                        corner & 2 ? b.max().y : b.min().y,
                                                        corner & 4 ? b.max().z : b.min().z});
          x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
          x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
      }
      ASSERT_LT(x0, x1) << slot.heroId << " has nothing drawn";
      ASSERT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= static_cast<float>(width) &&
                  y1 <= static_cast<float>(height))
          << slot.heroId << "'s slot runs off the screen";
      slots.emplace_back(slot.heroId, engine::Rect::minMax(x0, y0, x1, y1));
    }
    ASSERT_EQ(slots.size(), 48u);
    int buttons = 0;
    for (auto* b : w.engine().scenes().findObjectsOfType<engine::Button>()) {
      if (!b->gameObject().activeInHierarchy() || !b->isInteractable()) continue;
      const auto* g = b->getComponent<engine::Graphic>();
      if (!g || !g->enabled() || !g->raycastTarget) continue;
      ++buttons;
      const engine::Rect r = engine::testing::screenRect(*g);
      for (const auto& [hero, s] : slots)
        EXPECT_FALSE(r.xMin() < s.xMax() && s.xMin() < r.xMax() && r.yMin() < s.yMax() &&
                     s.yMin() < r.yMax())
            << b->gameObject().name() << " lies over " << hero << "'s slot";
    }
    EXPECT_GE(buttons, 4);  // the top row and Play at least
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

struct Offer : Pass {
  void open() {
    save().setValueNode("EggGachaCount", 1, true);  // no free dispense due
    w.advance(0.5);
    tap(play->buttonGoGachaBox);
    w.advance(1.0);
    ASSERT_TRUE(play->getNewEggPanel->activeSelf());
    EXPECT_FALSE(play->buttonCloseGetNewEgg->activeSelf());  // nothing on hand to go back to
    tap(play->buttonGetNewEgg);
    w.advance(4.0);  // the three reveals
    ASSERT_TRUE(play->buttonClaimNewEgg->activeInHierarchy());
    EXPECT_EQ(play->listGetNewEgg.activeIndexes.size(), 3u);
  }
};

TEST_F(Offer, AClaimedRollDropsThreeEggsThroughTheMachine) {
  open();
  tapTwice(play->buttonClaimNewEgg);  // the second while its interstitial is pending
  ASSERT_TRUE(until([&] { return !play->getNewEggPanel->activeSelf(); }));
  w.advance(5.0);  // the eggs drop through the machine
  EXPECT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_EQ(play->getGachaCount(), 2);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("PendingEggRoll"));
  engine::testing::expectEverySentAnalyticsCallWentOutWhole(w);  // the offer's events too
}

TEST_F(Offer, ARollPaidForAndNeverClaimedJoinsTheEggsOnHandAtTheNextStart) {
  open();
  const Json before = save().getValueNode("EggSave", Json()).value_or(Json());
  relaunch();  // killed before the claim
  w.advance(0.5);
  EXPECT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("PendingEggRoll"));
  EXPECT_EQ(before, Json::array());  // the document held nothing of the roll
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Pass, WhileAPanelBlocksTheSceneTheDragsIgnoreTouches) {
  SceneObject& panel = GameplayController::instance->get()->coinOfferPanel->gameObject();
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  EggScript* egg = play->eggScriptCurrents[0].get();
  const Vector2 circle = onScreen(play->eggChoosePos->position());
  panel.setActive(true);
  drag(onScreen(egg->transform().position()), circle, 20);
  w.advance(0.5);
  EXPECT_FALSE(play->eggScriptChoose);  // the egg stayed in the tray
  panel.setActive(false);
  chooseAnEgg();
  toAssembly();
  PartDragScript* part = play->heroScriptCurrent->bodyPartTargets[0].get();
  panel.setActive(true);
  tap(onScreen(part->rootMeshTransform->position()));
  w.advance(1.0);
  EXPECT_FALSE(part->isMerging || part->isDoneDrag);  // the tap was not seen
  panel.setActive(false);
  tap(onScreen(part->rootMeshTransform->position()));
  w.advance(1.0);
  EXPECT_TRUE(part->isDoneDrag);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// With no praise captions and no after-done pictures the pass shows none and goes on.
TEST_F(Pass, EmptyCaptionAndPictureListsPickNoneAndThePassGoesOn) {
  for (auto& caption : play->textDoneMerges)
    if (caption) caption->setActive(false);
  play->textDoneMerges.clear();
  play->listTextImageAfterDone.clear();
  w.advance(0.5);
  const std::string heroId = runPass();
  ASSERT_FALSE(heroId.empty());
  EXPECT_FALSE(snapshotOf(heroId).empty());  // shelved
  EXPECT_FALSE(play->textImageAfterDone->sprite);
  for (engine::Transform* caption : play->textDoneMergePos->transform().children())
    EXPECT_FALSE(caption->gameObject().activeSelf()) << caption->gameObject().name();
  EXPECT_TRUE(problems().empty());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// One pass of the shipped scene as its reference frames, at a phone's shape and a shorter
// one. Each frame also checks that the world the step is about is drawn where it stands:
// on the screen, and neither the sky nor the backdrop at its place.
struct Frames : Pass {
  int width = 540, height = 960;
  void SetUp() override {
    w.engine().service<engine::Device>().setScreenSize(width, height);
    Pass::SetUp();
  }
  // Around a world point (a small square of the screen), something else than the sky and
  // the backdrop is drawn.
  void expectDrawn(Vector3 world, const std::string& what) {
    const Vector2 at = onScreen(world);
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(width) &&
                at.y < static_cast<float>(height))
        << what << " is off the screen at " << at.x << "," << at.y;
    const engine::PixelBuffer& shot = w.engine().service<engine::RenderSystem>().renderScreen();
    std::vector<engine::Color> behind{
        CoreGameplay_Controller::instance->get()->cameraIngame->backgroundColor};
    if (const auto* backdrop = play->bg_MergeHero->getComponent<engine::MeshRenderer>())
      if (backdrop->sharedMaterial()) behind.push_back(backdrop->sharedMaterial()->color());
    auto isBehind = [&](const engine::Color& c) {
      return std::any_of(behind.begin(), behind.end(), [&](const engine::Color& o) {
        return std::abs(c.r - o.r) < 0.03f && std::abs(c.g - o.g) < 0.03f &&
               std::abs(c.b - o.b) < 0.03f;
      });
    };
    constexpr int kAround = 10;
    int drawn = 0;
    for (int y = static_cast<int>(at.y) - kAround; y <= static_cast<int>(at.y) + kAround; ++y)
      for (int x = static_cast<int>(at.x) - kAround; x <= static_cast<int>(at.x) + kAround; ++x)
        if (shot.contains(x, y) && !isBehind(shot.get(x, y))) ++drawn;
    EXPECT_GT(drawn, 0) << what << ": only the sky or the backdrop shows around " << at.x << ","
                        << at.y;
  }
  void picture(const std::string& name) {
    engine::testing::expectScreenLike(engine::testing::gameReference("collection", name));
  }
  void expectEggsAndCircleDrawn() {
    ASSERT_EQ(play->eggScriptCurrents.size(), 3u);
    for (std::size_t i = 0; i < play->eggScriptCurrents.size(); ++i)
      expectDrawn(play->eggScriptCurrents[i]->transform().position(), "egg " + std::to_string(i));
    ASSERT_TRUE(play->circleEggChoose->activeInHierarchy());
    expectDrawn(play->circleEggChoose->transform().position(), "the choice circle");
  }
  void expectHeroAndPartsDrawn() {
    HeroScript* hero = play->heroScriptCurrent.get();
    ASSERT_TRUE(hero);
    for (std::size_t i = 0; i < hero->bodyPartTargets.size(); ++i)
      expectDrawn(hero->bodyPartTargets[i]->rootMeshTransform->position(),
                  "part " + std::to_string(i));
  }
  // From the home view to the choice, the eggs come to rest.
  void toChoice() {
    w.advance(0.5);
    tap(play->buttonGoGachaBox);
    ASSERT_TRUE(until([&] { return play->textChooseEgg->activeSelf(); }));
    w.advance(3.0);
  }
};

TEST_F(Frames, OnePassAsAPersonSeesIt) {
  toChoice();
  expectEggsAndCircleDrawn();
  picture("choice");
  engine::testing::expectLegible("choice");

  chooseAnEgg();
  toAssembly();
  w.advance(0.5);
  expectHeroAndPartsDrawn();
  picture("reveal");

  HeroScript* hero = play->heroScriptCurrent.get();
  ASSERT_TRUE(hero && hero->bodyPartTargets.size() >= 2);
  const Vector2 first = onScreen(hero->bodyPartTargets[0]->rootMeshTransform->position());
  waitUncovered(first);
  tap(first);
  w.advance(1.0);
  expectHeroAndPartsDrawn();
  picture("assembly");

  const std::string heroId = hero->heroId;
  assemble();
  toStickers();
  auto* list = play->stickerIconList.get();
  engine::Transform* slot = nullptr;
  for (int i = 0; i < list->childCount() && !slot; ++i)
    if (list->child(i)->gameObject().activeSelf() &&
        !list->child(i)->child(0)->child(1)->gameObject().activeSelf())
      slot = list->child(i);
  ASSERT_TRUE(slot) << "no unlocked sticker";
  const Vector2 from = *static_cast<engine::RectTransform*>(slot)->screenPoint();
  const Vector2 to = onScreen(hero->bodyPartTargets[0]->rootMeshTransform->position());
  waitUncovered(from, &slot->gameObject());
  // Held up beside the hero, where the picture itself shows (over the hero it is previewed
  // on the part instead).
  const Vector2 halfway{static_cast<float>(width) * 0.12f, static_cast<float>(height) * 0.7f};
  drag(from, halfway, 12, false);
  ASSERT_TRUE(play->stickerDragPos->gameObject().activeInHierarchy());
  ASSERT_TRUE(play->stickerDragIcon->enabled());
  expectDrawn(play->stickerDragPos->position(), "the dragged sticker");
  picture("sticker");
  engine::testing::expectLegible("sticker");
  engine::testing::expectLaidOut("sticker");
  drag(halfway, to, 4);
  w.advance(0.3);

  tap(play->buttonDoneSticker);
  ASSERT_TRUE(until([&] { return play->afterDoneStickerPanel->activeSelf(); }));
  w.advance(0.9);  // its picture up, the flash over
  picture("afterdone");

  // Shelved: the snapshot stored, the camera back on the shelves.
  ASSERT_TRUE(until([&] { return !snapshotOf(heroId).empty(); }));
  ASSERT_TRUE(until([&] {
    return glm::length(camera->transform().position() - play->camViewShelves->position()) < 1e-3f;
  }));
  picture("shelved");
}

// The choice at each screen size: labels clear of each other, buttons uncovered.
TEST_F(Frames, TheChoiceIsLaidOutAtEachSize) {
  toChoice();
  for (auto [width, height] : {std::pair{540, 960}, std::pair{720, 1280}, std::pair{900, 1500},
                               std::pair{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    w.engine().service<engine::Device>().setScreenSize(width, height);
    w.advance(0.1);
    engine::testing::expectLaidOut("choice");
  }
}

struct ShortFrames : Frames {
  void SetUp() override {
    width = 900;
    height = 1500;
    Frames::SetUp();
  }
};

TEST_F(ShortFrames, TheHomeViewAndTheChoice) {
  w.advance(0.5);
  picture("home-900x1500");
  toChoice();
  expectEggsAndCircleDrawn();
  picture("choice-900x1500");
}

// A tablet started at its size: the eggs and the circle in view, nothing pressable covered.
struct TabletFrames : Frames {
  void SetUp() override {
    width = 1536;
    height = 2048;
    Frames::SetUp();
  }
};

TEST_F(TabletFrames, TheChoiceIsLaidOut) {
  toChoice();
  expectEggsAndCircleDrawn();
  engine::testing::expectLaidOut("choice");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Done pressed within the 0.1 s after the last paste: the stage ends by the paste's check
// and by the skip's close, and must end once.
TEST_F(Pass, DoneRightAfterTheLastPasteEndsTheStickerStageOnce) {
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  chooseAnEgg();
  HeroScript* hero = play->heroScriptCurrent.get();
  ASSERT_TRUE(hero);
  for (StickerData* s : hero->stickerDatas) s->unlockSticker();  // every slot can be pasted
  toAssembly();
  assemble();
  toStickers();
  auto shown = [&] {
    int n = 0;
    for (engine::Transform* slot : play->stickerIconList->children())
      n += slot->gameObject().activeSelf() ? 1 : 0;
    return n;
  };
  ASSERT_GT(shown(), 0);
  while (shown() > 1) {
    pasteSticker();
    w.advance(0.3);
  }
  pasteSticker();
  ASSERT_EQ(shown(), 0);
  tap(play->buttonDoneSticker);  // before the paste's check runs
  toShelf();
  if (play->buttonCloseUnlockEgg->activeInHierarchy()) {
    tap(play->buttonCloseUnlockEgg);
    w.advance(4.0);
  }
  const auto events = sent();
  EXPECT_EQ(std::count(events.begin(), events.end(), "sticker_screen"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "click_done"), 1);
  EXPECT_EQ(play->getEggOpenCount(), 1);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);  // one next pass, with the two left
}

// A bought roll survives a kill at any moment: right after the press, or while the
// claimed eggs fall out of the machine.
struct KilledRoll : Offer, ::testing::WithParamInterface<const char*> {
  void SetUp() override {
    serverValues = {{"coin_get_more_egg", "30"}};
    Offer::SetUp();
  }
};

TEST_P(KilledRoll, KeepsTheEggsPaidFor) {
  auto& store = w.engine().service<engine::KeyValueStore>();
  store.setInt("Cash", 100);
  const std::string when = GetParam();
  if (when == "at the press") {
    save().setValueNode("EggGachaCount", 1, true);
    w.advance(0.5);
    tap(play->buttonGoGachaBox);
    w.advance(1.0);
    ASSERT_TRUE(play->buttonGetNewEgg->activeInHierarchy());
    tap(play->buttonGetNewEgg);
  } else {
    open();
    tap(play->buttonClaimNewEgg);
    for (int i = 0; i < 2000 && play->getNewEggPanel->activeSelf(); ++i) w.frame();
    ASSERT_FALSE(play->getNewEggPanel->activeSelf());
    w.advance(0.3);  // the first egg is out, the others still inside
  }
  relaunch();
  w.advance(0.5);
  EXPECT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_EQ(save().getCash(), 70);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("PendingEggRoll"));
}

INSTANTIATE_TEST_SUITE_P(Pass, KilledRoll,
                         ::testing::Values("at the press", "while the eggs fall"));

}  // namespace
}  // namespace game

namespace game {
namespace {

// The diagnostics of a bought roll, in order: the machine's roll, then the offer's.
TEST_F(Offer, ABoughtRollWritesItsRollLines) {
  save().setValueNode("EggGachaCount", 1, true);
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(1.0);
  w.console().clear();
  tap(play->buttonGetNewEgg);
  w.advance(4.0);
  std::vector<std::string> lines;
  for (const auto& line : w.console().lines())
    for (const char* prefix :
         {"getEggGacha: ", "node[", "isUseList", "listEggtypeTem", "listGetNewEgg"})
      if (line.text.rfind(prefix, 0) == 0) lines.push_back(line.text);
  const std::vector<std::string> expected = {"getEggGacha: False  True",
                                             "node[EggType]: 0  Zoos",
                                             "isUseList:  0",
                                             "isUseList:  0",
                                             "isUseList:  0",
                                             "listEggtypeTemp.Add:  3   0  Zoos",
                                             "listEggtypeTemp.Add:  3   0  Zoos",
                                             "listEggtypeTemp.Add:  3   0  Zoos",
                                             "listEggtypeTemp1: 3",
                                             "listEggtypeTem2: 3",
                                             "listEggtypeTemp: Zoos",
                                             "listGetNewEgg.Item2[i]: 0  1",
                                             "listEggtypeTemp: Zoos",
                                             "listGetNewEgg.Item2[i]: 0  1",
                                             "listEggtypeTemp: Zoos",
                                             "listGetNewEgg.Item2[i]: 0  1"};
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The three dispensed eggs and the circle rest where the choice shows them, on a tall
// phone and on a tablet too.
struct ChoiceAt : Frames, ::testing::WithParamInterface<std::pair<int, int>> {
  void SetUp() override {
    std::tie(width, height) = GetParam();
    Frames::SetUp();
  }
};

TEST_P(ChoiceAt, TheEggsRestOnTheScreen) {
  toChoice();
  expectEggsAndCircleDrawn();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChoiceAt,
                         ::testing::Values(std::pair{1080, 2400}, std::pair{1536, 2048}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });


// A duplicate's remove pressed again while its interstitial is pending removes it once.
TEST_F(Pass, ADuplicateRemovedTwiceIsRemovedOnce) {
  allBuilt("Zoos");
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  chooseAnEgg();
  toAssembly();
  const std::string heroId = play->heroScriptCurrent->heroId;
  assemble();
  toStickers();
  pasteSticker();
  w.advance(0.3);
  tap(play->buttonDoneSticker);
  ASSERT_TRUE(until([&] { return play->buttonRemoveAfterDone->activeInHierarchy(); }));
  tapTwice(play->buttonRemoveAfterDone);
  w.advance(10.0);
  EXPECT_EQ(play->getEggOpenCount(), 1);
  EXPECT_EQ(snapshotOf(heroId), "old");  // removed, not shelved
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);
  const auto events = sent();
  EXPECT_EQ(std::count(events.begin(), events.end(), "campaign_open_1"), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The epic offer's second answer, coming after the first one's hand-off has ended, hands
// out nothing more, whichever answer came first.
struct EpicAnswers : Pass, ::testing::WithParamInterface<bool> {};

TEST_P(EpicAnswers, ALateSecondAnswerHandsOutNothing) {
  const bool rewardFirst = GetParam();
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  EggScript* egg = play->eggScriptCurrents[0].get();
  egg->epicRateCurrent = 100;
  drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
  w.advance(0.5);
  tap(play->buttonChooseEgg);
  w.advance(1.0);
  ASSERT_TRUE(play->epicHeroOfferPanel->activeSelf());
  const std::string offered = play->epicHeroOfferCurrent;
  GameplayController::instance->get()->debugTool_IsSkipAllAds = true;  // videos reward at once
  auto answer = [&](bool reward) {
    if (reward)
      play->rewardEpicHeroOffer();
    else
      play->cancleEpicHeroOffer();
  };
  answer(rewardFirst);
  w.advance(6.0);  // the hand-off has ended
  ASSERT_TRUE(play->moveOpenEggSequence.isDone());
  ASSERT_TRUE(play->heroScriptCurrent);
  const std::string handedOut = play->heroScriptCurrent->heroId;
  EXPECT_EQ(handedOut == offered, rewardFirst);
  const int errors = w.console().count(engine::LogLevel::Error, "");
  answer(!rewardFirst);
  w.advance(6.0);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), errors);  // quietly ignored
  EXPECT_EQ(play->heroScriptCurrent->heroId, handedOut);
  EXPECT_EQ(play->characterParentTransform->childCount(), 1);
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().has("Reward_Epic_" + offered), rewardFirst);
}

INSTANTIATE_TEST_SUITE_P(Pass, EpicAnswers, ::testing::Values(true, false));

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(Pass, WhileAPanelBlocksTheSceneAStickerIsNotDragged) {
  // The shipped coin offer panel, shown by hand over the sticker stage.
  SceneObject& panel = GameplayController::instance->get()->coinOfferPanel->gameObject();
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  chooseAnEgg();
  toAssembly();
  assemble();
  toStickers();
  ASSERT_TRUE(play->stickerIconPanel->gameObject().activeSelf());
  panel.setActive(true);
  pasteSticker(false);  // a drag on the panel, over the stickers
  w.advance(0.3);
  EXPECT_TRUE(play->listStickerDone.empty());
  EXPECT_FALSE(play->joystick_Sticker->isDragSticker);
  panel.setActive(false);
  pasteSticker();
  w.advance(0.3);
  EXPECT_EQ(play->listStickerDone.size(), 1u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The close button of the offer after a bought roll still gives the rolled eggs; before a
// purchase it gives none. (Without eggs on hand the scene hides the button: the close
// is asked for directly.)
TEST_F(Offer, ACloseAfterABoughtRollDispensesTheEggs) {
  open();
  play->closeGetNewEgg();
  w.advance(5.0);
  EXPECT_FALSE(play->getNewEggPanel->activeSelf());
  EXPECT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("PendingEggRoll"));
  const auto events = sent();
  EXPECT_EQ(std::count(events.begin(), events.end(), "more_egg_close"), 1);
}

TEST_F(Offer, ACloseBeforeBuyingDispensesNothing) {
  save().setValueNode("EggGachaCount", 1, true);
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(1.0);
  ASSERT_TRUE(play->getNewEggPanel->activeSelf());
  play->closeGetNewEgg();
  w.advance(5.0);
  EXPECT_FALSE(play->getNewEggPanel->activeSelf());
  EXPECT_TRUE(play->eggScriptCurrents.empty());
}

}  // namespace
}  // namespace game

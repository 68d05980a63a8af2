// Collection play in its scene, driven only by injected touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/HitPointSticker.h"
#include "game/collection/Joystick_DragPart.h"
#include "game/collection/Joystick_EggChoose.h"
#include "game/collection/Joystick_Sticker.h"
#include "game/collection/PartDragScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/FirebaseAnalytist.h"
#include "game/persistence/EggHeroDataScriptable.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StickerData.h"
#include "game/scene/PoolingScript.h"
#include "game/scenes/Build.h"
#include "game/scenes/EggTemplates.h"
#include "game/scenes/GameplayCollection.h"
#include "game/scenes/HeroTemplates.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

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

// The collection part of the gameplay scene with the kit's analytics, the bridge's event
// relay and the level shell's camera and holding place around it.
struct Pass : ::testing::Test {
  engine::testing::World w;
  OrvRemoteConfig* rc = nullptr;
  DragPartController* play = nullptr;
  engine::Camera* camera = nullptr;

  Pass() { build(); }
  void build() {
    auto& hubObject = SceneObject::create("OrvFirebase");
    auto& hub = hubObject.addComponent<OrvFirebase>();
    auto& analytics = hubObject.addComponent<OrvAnalytics>();
    hubObject.addComponent<OrvLevelTracking>();
    rc = &hubObject.addComponent<OrvRemoteConfig>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(&hub);
    hub.analytics = engine::Ref<OrvAnalytics>(&analytics);
    hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
    hub.IsFirebaseInitialized = analytics.IsFirebaseInitialized = true;
    analytics.EnableAnalytics = true;
    auto& templates = w.engine().templates();
    defineHeroTemplates(templates);
    defineEggTemplates(templates);
    defineCollectionTemplates(templates);
    auto& root = SceneObject::create("Gameplay");
    SceneObject::create("SaveGame", &root).addComponent<SaveGame>();
    SceneObject::create("FirebaseAnalytist", &root).addComponent<FirebaseAnalytist>();
    SceneObject::create("AdsController", &root).addComponent<AdsController>();
    auto& level =
        SceneObject::create("CoreGameplay", &root).addComponent<CoreGameplay_Controller>();
    auto& cam = SceneObject::create("CameraIngame", &root);
    camera = &cam.addComponent<engine::Camera>();
    level.cameraIngame = engine::Ref<engine::Camera>(camera);
    level.cameraIngameTransform = engine::Ref<engine::Transform>(cam.transform());
    level.draftPos =
        engine::Ref<engine::Transform>(SceneObject::create("DraftPos", &root).transform());
    auto& hubG =
        SceneObject::create("GameplayController", &root).addComponent<GameplayController>();
    hubG.coinPosFly =
        engine::Ref<engine::Transform>(SceneObject::create("CoinPos", &root).transform());
    play = buildCollection(level);
    ASSERT_TRUE(play);
  }
  // Kills the process (uncommitted writes are lost) and starts the scene again.
  void relaunch() {
    w.relaunch();
    build();
  }
  void remote(std::vector<std::pair<const char*, const char*>> values) {
    OrvRemoteConfig::Entries entries;
    for (auto [key, value] : values)
      entries.push_back(std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{key, value}));
    rc->customRemoteConfigs = entries;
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
      w.advance(5.0);
      ASSERT_EQ(play->processStepCurrent, 2);
      heroId = play->heroScriptCurrent->heroId;
      assemble();
      w.advance(5.0);
      pasteSticker();
      w.advance(0.3);
      tap(play->buttonDoneSticker);
      w.advance(14.0);
      if (closeUnlock && play->buttonCloseUnlockEgg->activeInHierarchy()) {
        tap(play->buttonCloseUnlockEgg);
        w.advance(4.0);
      }
    }();
    return heroId;
  }

  std::vector<std::string> sent() {
    std::vector<std::string> names;
    for (const auto& call : w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
             "analytics.logEvent")) {
      std::string name = call.args["event"].get<std::string>();
      if (name == "funnel_user")
        for (const auto& p : call.args["params"])
          if (p["name"] == "checkpoint") name += ":" + p["value"].get<std::string>();
      names.push_back(name);
    }
    return names;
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
  void tap(Vector2 at) { w.tap(at.x, at.y); }
  void tap(const engine::Ref<SceneObject>& ui) {
    ASSERT_TRUE(ui && ui->activeInHierarchy()) << (ui ? ui->name() : "none");
    tap(onScreen(ui));
  }
  // Two presses in a row: the second comes while the first one's effect is pending.
  void tapTwice(const engine::Ref<SceneObject>& ui) {
    const Vector2 at = onScreen(ui);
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
    drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
    w.advance(0.5);
    ASSERT_EQ(play->eggScriptChoose.get(), egg);
    tapTwice(play->buttonChooseEgg);
    w.advance(1.0);
    if (play->epicHeroOfferPanel->activeSelf()) {  // an epic roll: decline it
      tap(onScreen(engine::Ref<SceneObject>(
          play->epicHeroOfferPanel->transform().find("ButtonCloseEpic")->gameObject())));
      w.advance(0.5);
    }
  }
  // Taps the first part onto the hero and carries every other one into the merge area.
  void assemble() {
    HeroScript* hero = play->heroScriptCurrent.get();
    ASSERT_TRUE(hero);
    const Vector2 mergeArea = onScreen(play->partMergePos->position());
    for (std::size_t i = 0; i < hero->bodyPartTargets.size(); ++i) {
      PartDragScript* part = hero->bodyPartTargets[i].get();
      const Vector2 at = onScreen(part->rootMeshTransform->position());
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
  void pasteSticker() {
    HeroScript* hero = play->heroScriptCurrent.get();
    ASSERT_TRUE(hero);
    auto* list = play->stickerIconList.get();
    for (int i = 0; i < list->childCount(); ++i) {
      auto* slot = list->child(i);
      auto* lock = slot->child(0)->child(1);
      if (!slot->gameObject().activeSelf() || lock->gameObject().activeSelf()) continue;
      const Vector2 from = *static_cast<engine::RectTransform*>(slot)->screenPoint();
      const Vector2 to = onScreen(hero->bodyPartTargets[0]->rootMeshTransform->position());
      drag(from, to, 12);
      return;
    }
    FAIL() << "no unlocked sticker";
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
  w.advance(5.0);  // hand-off, opening and reveal
  ASSERT_EQ(play->processStepCurrent, 2);
  const std::string heroId = play->heroScriptCurrent->heroId;
  assemble();
  w.advance(5.0);  // completion and the sticker stage opening
  ASSERT_TRUE(play->stickerIconPanel->gameObject().activeSelf());
  pasteSticker();
  w.advance(0.3);
  EXPECT_EQ(play->listStickerDone.size(), 1u);
  // The pasted sticker's own colour: the most frequent opaque one of its decal.
  const auto* pasted = play->heroScriptCurrent->stickerDatas[play->listStickerDone[0] - 1];
  const engine::Color stickerColour = mostFrequentOpaque(*pasted->stickerTexture);
  tapTwice(play->buttonDoneSticker);  // the second while its ad is pending
  w.advance(14.0);  // the stage's end, the snapshot, the flight and the unlock popup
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
      "level_start",         "funnel_user:build", "build_screen",     "funnel_user:sticker",
      "sticker_screen",      "click_done",        "sticker_egg",      "funnel_user:collection",
      "funnel_user:get_egg", "level_end",         "campaign_open_1",  "collection_screen"};
  EXPECT_EQ(sent(), expected);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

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

TEST_F(Pass, ADuplicateRefundsOffersBothButtonsAndItsNewSnapshotReplacesTheOld) {
  remote({{"coin_refund_normal", "20"}, {"coin_refund_epic", "50"}});
  // The refund flies as coin sprites, each crediting its share as it lands.
  w.engine().templates().define("Coin", [](SceneObject* parent) -> SceneObject& {
    return SceneObject::create("Coin", parent);
  });
  auto& coins = SceneObject::create("CoinFly").addComponent<PoolingScript>();
  coins.objectToPool = {"Coin"};
  GameplayController::instance->get()->cashFlyEffectPoolingScript = engine::Ref<PoolingScript>(coins);
  SceneObject::create("UIController").addComponent<UIController>();  // the flights' curves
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
  w.advance(5.0);
  HeroScript* hero = play->heroScriptCurrent.get();
  ASSERT_TRUE(hero);
  const std::string heroId = hero->heroId;
  const int refund = hero->isEpicHero ? 50 : 20;
  const int cash = play->shelvesSlotScript ? SaveGame::instance->get()->getCash() : 0;
  assemble();
  w.advance(1.5);
  EXPECT_TRUE(play->duplicateHeroPos->activeSelf());
  EXPECT_EQ(play->duplicateHeroText->text, "+" + std::to_string(refund));
  w.advance(3.5);
  EXPECT_EQ(SaveGame::instance->get()->getCash(), cash + refund);
  EXPECT_EQ(coins.pooledObjects.size(), 15u);  // 15 sprites carried the coins
  const auto events = sent();
  EXPECT_NE(std::find(events.begin(), events.end(), "earn_virtual_currency"), events.end());

  pasteSticker();
  w.advance(0.3);
  tap(play->buttonDoneSticker);
  w.advance(5.0);
  ASSERT_TRUE(play->buttonShelvesAfterDone->activeInHierarchy());
  EXPECT_TRUE(play->buttonRemoveAfterDone->activeInHierarchy());
  EXPECT_EQ(snapshotOf(heroId), "old");
  const Vector2 shelve = onScreen(play->buttonShelvesAfterDone);
  tap(shelve);
  tap(shelve);  // while its interstitial is pending: ignored
  w.advance(10.0);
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
  w.advance(3.0);  // the opening has begun: the chosen egg left the stored list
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
  drag(onScreen(first->transform().position()), circle, 20);
  w.advance(0.5);
  ASSERT_EQ(play->eggScriptChoose.get(), first);
  drag(onScreen(second->transform().position()), circle, 20);
  w.physicsSteps(2);
  EXPECT_EQ(play->eggScriptChoose.get(), second);
  EXPECT_FALSE(first->isChoosing);
  w.advance(0.32);  // the toss takes 0.3 s
  const Vector3 back = play->eggUnchoosePoint->position();
  EXPECT_LE(std::abs(first->transform().position().x - back.x), 2.0f + 1e-3f);
  EXPECT_NEAR(first->transform().position().z, back.z, 0.2f);

  tap(play->buttonChooseEgg);
  w.advance(1.0);
  if (play->epicHeroOfferPanel->activeSelf()) {
    tap(onScreen(engine::Ref<SceneObject>(
        play->epicHeroOfferPanel->transform().find("ButtonCloseEpic")->gameObject())));
    w.advance(0.5);
  }
  w.advance(5.0);
  ASSERT_EQ(play->processStepCurrent, 2);
  PartDragScript* part = play->heroScriptCurrent->bodyPartTargets[1].get();
  const Vector2 at = onScreen(part->rootMeshTransform->position());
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
  drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
  w.advance(0.5);
  tap(play->buttonChooseEgg);
  w.advance(1.0);
  ASSERT_TRUE(play->epicHeroOfferPanel->activeSelf());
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

TEST_F(Pass, ASaleWhileTheChoiceIsBeingConfirmedIsIgnored) {
  // Every hero of the first theme built: its eggs can be sold.
  auto* heroes = w.engine().service<engine::Resources>().dataAsset<EggHeroDataScriptable>(
      "eggs/EggHeroData_Zoos");
  for (const auto* list : {&heroes->heroNormalIds, &heroes->heroEpicIds})
    for (const auto& id : *list)
      w.engine().service<engine::KeyValueStore>().setString(id + "_IconDone", "old");
  save().setValueNode("EggOpenedCount", 4, true);  // the choice asks for an interstitial
  w.advance(0.5);
  tap(play->buttonGoGachaBox);
  w.advance(9.0);
  EggScript* egg = play->eggScriptCurrents[0].get();
  drag(onScreen(egg->transform().position()), onScreen(play->eggChoosePos->position()), 20);
  w.advance(0.5);
  ASSERT_TRUE(play->sellEggPos->activeSelf());
  const Vector2 sell = onScreen(play->sellEggPos);
  tap(play->buttonChooseEgg);
  tap(sell);  // the choose interstitial is pending
  w.advance(4.0);
  EXPECT_EQ(play->eggScriptCurrents.size(), 2u);  // the chosen egg went to its opening, not sold
  EXPECT_TRUE(play->heroScriptCurrent);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The home view: every hero's slot on the shelves, as a picture checked in under tests/.
TEST_F(Pass, TheFullShelfLooksAsItsReferenceFrame) {
  w.engine().service<engine::Device>().setScreenSize(360, 640);
  w.advance(0.5);
  auto shot = engine::ScreenCapture::captureScreenshotAsTexture();
  w.frame();
  ASSERT_TRUE(shot);
  const std::vector<std::uint8_t> actual = shot->encodeToPNG();
  auto decoded = engine::decodePng(actual);
  ASSERT_TRUE(decoded);
  const auto file = std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" / "game" /
                    "collection" / "reference" / "shelf.png";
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
  w.advance(5.0);
  EXPECT_FALSE(play->getNewEggPanel->activeSelf());
  EXPECT_EQ(play->eggScriptCurrents.size(), 3u);
  EXPECT_EQ(play->getGachaCount(), 2);
  EXPECT_FALSE(w.engine().service<engine::KeyValueStore>().has("PendingEggRoll"));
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
  auto& panel = SceneObject::create("CoinOfferPanel");
  GameplayController::instance->get()->coinOfferPanel =
      engine::Ref<engine::Transform>(panel.transform());
  panel.setActive(false);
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
  w.advance(5.0);
  ASSERT_EQ(play->processStepCurrent, 2);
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
  w.advance(5.0);
  assemble();
  w.advance(5.0);
  ASSERT_TRUE(play->stickerIconPanel->gameObject().activeSelf());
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
  w.advance(14.0);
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
struct KilledRoll : Offer, ::testing::WithParamInterface<const char*> {};

TEST_P(KilledRoll, KeepsTheEggsPaidFor) {
  remote({{"coin_get_more_egg", "30"}});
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

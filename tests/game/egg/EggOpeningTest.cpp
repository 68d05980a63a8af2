// The eight themes opened in the shipped gameplay scene, from the hand-off to the parked
// egg, by injected touch alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/Joystick_EggChoose.h"
#include "game/collection/PartDragScript.h"
#include "game/egg/EggOpener.h"
#include "game/scenes/Scenes.h"
#include "game/shell/UIController.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/Picture.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

constexpr int kFrameWidth = 540, kFrameHeight = 960;

// Runs a check in every frame's update step.
class Watcher : public engine::Component {
  ENGINE_TYPE(Watcher, engine::Component)

 public:
  std::function<void()> each;
  void update() override {
    if (each) each();
  }
};

// The gameplay scene as the program boots into it, at the reference frames' size.
struct Level {
  World w{3};
  DragPartController* play = nullptr;
  CoreGameplay_Controller* shell = nullptr;

  Level() {
    w.engine().service<engine::Device>().setScreenSize(kFrameWidth, kFrameHeight);
    registerScenes(w.engine().scenes());
    w.engine().scenes().loadSceneNow("LoadingScene");
    while (w.engine().scenes().activeSceneName() != "Gameplay" && w.time().realTime < 20) w.frame();
    w.advance(1.0);
    play = DragPartController::instance->get();
    shell = CoreGameplay_Controller::instance->get();
  }

  // An egg of the theme on hand; the start button, the drag into the choice circle and
  // the confirmation hand it to its opening, as a pass does; `quick`: each as soon as it
  // can be touched.
  EggScript* handOff(EggType theme, bool quick = false) {
    SceneObject* root = w.engine().templates().instantiate(
        "Egg_" + std::string(engine::enumName(theme)), &play->eggSpawnParent->gameObject());
    if (!root) return nullptr;
    auto* egg = root->getComponent<EggScript>();
    play->eggScriptCurrents.emplace_back(egg);
    egg->eggRigidbody->setPosition(play->getEggUnchoosePointBorder(egg->transform().position()));
    w.frames(2);
    root->setActive(false);
    tap(play->buttonGoGachaBox);
    if (quick)
      for (int i = 0; i < 600 && !play->joystick_EggChoose->isActiveDragEgg; ++i) w.frame();
    else
      w.advance(3.0);
    const engine::Vector2 from = onScreen(egg->transform().position());
    const engine::Vector2 to = onScreen(play->eggChoosePos->position());
    w.pointerDown(from.x, from.y);
    for (int i = 1; i <= 20; ++i) {
      const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 20.0f);
      w.pointerMove(p.x, p.y);
    }
    w.pointerUp();
    if (quick)
      for (int i = 0; i < 60 && !play->buttonChooseEgg->activeInHierarchy(); ++i) w.frame();
    else
      w.advance(0.5);
    if (play->eggScriptChoose.get() != egg) return nullptr;
    // The choice may bring an interstitial first; the button answers once it has closed.
    for (int i = 0; i < 40 && play->buttonChooseEgg->activeInHierarchy(); ++i) {
      tap(play->buttonChooseEgg);
      w.advance(0.5);
    }
    return egg;
  }
  engine::Vector2 onScreen(engine::Vector3 world) {
    const engine::Vector3 s = shell->cameraIngame->worldToScreenPoint(world);
    return {s.x, s.y};
  }
  void tap(const engine::Ref<SceneObject>& ui) {
    const auto at = testing::EggOpener::screenPoint(*ui);
    ASSERT_TRUE(at && ui->activeInHierarchy()) << ui->name();
    w.tap(at->x, at->y);
  }

  std::vector<sdk::RecordedCall> analytics() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls(
        "analytics.logEvent");
  }
  // The events sent, a checkpoint with its name.
  std::vector<std::string> sent() {
    std::vector<std::string> names;
    for (const auto& call : analytics()) {
      std::string name = call.args["event"].get<std::string>();
      if (name == "funnel_user")
        for (const auto& p : call.args["params"])
          if (p["name"] == "checkpoint") name += ":" + p["value"].get<std::string>();
      names.push_back(name);
    }
    return names;
  }
  std::vector<std::string> problems() {
    std::vector<std::string> out;
    for (const auto& line : w.console().lines())
      if (line.level != engine::LogLevel::Info) out.push_back(line.text);
    return out;
  }
};

struct Row {
  EggType theme;
  float startScale;  // the hero parts' scale as they leave the egg
  double lastWait;   // from openEgg to the parked egg
};

class FullOpening : public ::testing::TestWithParam<Row> {};

// How many tools take touches now.
int armedTools(const EggScript& egg) {
  int n = 0;
  const SceneObject& root = egg.gameObject();
  for (auto* t : root.getComponentsInChildren<HammerEggJoystick>(true)) n += t->isActiveHammer;
  for (auto* t : root.getComponentsInChildren<EggMonster_Step_2>(true)) n += t->isActiveRotate;
  for (auto* t : root.getComponentsInChildren<EggMonster_Step_1_Tap>(true)) n += t->isActiveTap;
  for (auto* t : root.getComponentsInChildren<EggHoldOpen>(true)) n += t->isActiveHold;
  for (auto* t : root.getComponentsInChildren<EggDino_HoldOpen>(true)) n += t->isActiveHold;
  for (auto* t : root.getComponentsInChildren<EggDragon_HoldOpen_Step_2>(true))
    n += t->isActiveHold;
  for (auto* t : root.getComponentsInChildren<EggHalloween_Step1_HoldOpen>(true))
    n += t->isActiveHold;
  for (auto* t : root.getComponentsInChildren<EggTrans_Step1_HoldOpen>(true)) n += t->isActiveHold;
  for (auto* t : root.getComponentsInChildren<DragAnimProcess>(true))
    n += t->gameObject().activeInHierarchy();
  return n;
}

TEST_P(FullOpening, ThroughItsThreeLayersByTouchToTheParkedEgg) {
  const Row& row = GetParam();
  Level level;
  ASSERT_TRUE(level.play && level.shell);
  EggScript* egg = level.handOff(row.theme);
  ASSERT_TRUE(egg);
  engine::Ref<EggScript> eggRef(egg);
  const std::size_t eventsBefore = level.analytics().size();

  // Each frame: the tools armed at once, and each reveal (the hero's parts shown) with when
  // it came and the parts' scale two frames later, before they grow.
  int mostArmed = 0;
  std::vector<double> revealedAt;
  float startScale = -1;
  bool partsShown = false;
  int framesSinceReveal = -1;
  std::vector<std::string> hintsOverParts;  // the egg's labels still up once the parts show
  auto& hintWatcher = SceneObject::create("HintWatcher").addComponent<Watcher>();
  hintWatcher.each = [&] {
    if (!partsShown || !eggRef) return;
    for (auto* text : eggRef->gameObject().getComponentsInChildren<engine::Text>(true))
      if (text->gameObject().activeInHierarchy() &&
          std::find(hintsOverParts.begin(), hintsOverParts.end(), text->text) ==
              hintsOverParts.end())
        hintsOverParts.push_back(text->text);
  };
  auto& watcher = SceneObject::create("Watcher").addComponent<Watcher>();
  watcher.each = [&] {
    if (eggRef) mostArmed = std::max(mostArmed, armedTools(*eggRef));
    HeroScript* hero = level.play->heroScriptCurrent.get();
    if (!hero || !hero->partList_Transparent) return;
    const bool shown = hero->partList_Transparent->gameObject().activeSelf();
    if (shown && !partsShown) {
      revealedAt.push_back(level.w.time().gameTime);
      framesSinceReveal = 0;
    }
    partsShown = shown;
    if (framesSinceReveal >= 0 && ++framesSinceReveal == 3 && !hero->bodyPartTargets.empty())
      startScale = hero->bodyPartTargets[0]->dragTransform->localScale.x;
  };
  testing::EggOpener opener(level.w);
  // With SE_OPENING_FRAMES set, the screen after each layer goes there too.
  if (const char* dir = std::getenv("SE_OPENING_FRAMES"))
    opener.afterLayer = [dir, &row](int n) {
      const engine::PixelBuffer& shot =
          engine::Engine::current().service<engine::RenderSystem>().renderScreen();
      const auto png = engine::encodePng(shot.width(), shot.height(), shot.toRgba8TopDown());
      std::ofstream(std::filesystem::path(dir) / (std::string(engine::enumName(row.theme)) + "_" +
                                                  std::to_string(n) + ".png"),
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
    };
  opener.midSecondLayer = [&] {
    engine::testing::expectScreenLike(
        std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" / "game" / "egg" /
        "reference" / ("opening_" + std::string(engine::enumName(row.theme)) + ".png"));
  };
  const bool handedOff = opener.waitFor([&] { return level.play->processStepCurrent == 1; });
  if (!handedOff)
    std::cerr << "choose " << (level.play->eggScriptChoose.get() == egg) << " epic "
              << level.play->epicHeroOfferPanel->activeSelf() << " button "
              << level.play->buttonChooseEgg->activeSelf() << " hero "
              << bool(level.play->heroScriptCurrent) << " step " << level.play->processStepCurrent
              << " touchable " << level.shell->checkAvailableInteractObject() << "\n";
  if (!handedOff)
    for (const auto& line : level.w.console().lines()) std::cerr << line.text << "\n";
  ASSERT_TRUE(handedOff);
  const bool opened = opener.open(*egg);
  if (!opened)
    for (const auto& line : level.w.console().lines())
      if (line.text.find("aid") == std::string::npos) std::cerr << line.text << "\n";
  ASSERT_TRUE(opened);
  ASSERT_TRUE(opener.waitFor([&] { return !eggRef->gameObject().activeSelf(); }, 8.0));
  const double parkedAt = level.w.time().gameTime;
  EXPECT_EQ(egg->transform().parent(), level.shell->draftPos.get());
  level.w.advance(1.0);
  EXPECT_EQ(mostArmed, 1) << "one tool armed at a time";
  if (auto* monster = dynamic_cast<EggScript_Monster*>(egg)) {
    // The knife finished once seven parts or fewer were left; they fell with no cut.
    const auto& left = monster->eggMonster_Step_2->eggPartRigidbodies;
    EXPECT_LE(left.size(), 7u);
    EXPECT_GE(left.size(), 5u);
    for (const auto& part : left) EXPECT_FALSE(part->isKinematic);
  }
  ASSERT_EQ(revealedAt.size(), 1u) << "openEgg once, with the theme's start scale";
  EXPECT_FLOAT_EQ(startScale, row.startScale);
  EXPECT_NEAR(parkedAt - revealedAt[0], row.lastWait, 0.05);
  EXPECT_EQ(hintsOverParts, std::vector<std::string>{}) << "the egg's hints are down by the reveal";

  // Checkpoints first, second, third, each layer's event with its three numbers.
  std::vector<std::string> layers;
  const auto calls = level.analytics();
  for (std::size_t i = eventsBefore; i < calls.size(); ++i) {
    std::string name = calls[i].args["event"].get<std::string>();
    if (name == "funnel_user") {
      for (const auto& p : calls[i].args["params"])
        if (p["name"] == "checkpoint") name += ":" + p["value"].get<std::string>();
      if (name == "funnel_user:build") continue;
    } else if (name.find("_layer_screen") == std::string::npos) {
      continue;
    } else {
      std::vector<std::string> keys;
      for (const auto& p : calls[i].args["params"]) keys.push_back(p["name"].get<std::string>());
      EXPECT_EQ(keys, (std::vector<std::string>{"play_time", "time_get", "egg_open"})) << name;
    }
    layers.push_back(name);
  }
  EXPECT_EQ(layers, (std::vector<std::string>{"funnel_user:first_layer", "starter_layer_screen",
                                              "funnel_user:second_layer", "middle_layer_screen",
                                              "funnel_user:third_layer", "finisher_layer_screen"}));
  EXPECT_EQ(level.play->processStepCurrent, 2);
  EXPECT_EQ(level.problems(), std::vector<std::string>{});
}

// A popup over the egg: the hammer's taps reach nothing until it has gone.
TEST(EggPopup, ATapOnAPopupOverTheEggSmashesNothing) {
  Level level;
  auto* t = static_cast<EggScript_Basic*>(level.handOff(EggType::Zoos));
  ASSERT_TRUE(t);
  testing::EggOpener opener(level.w);
  ASSERT_TRUE(opener.waitFor([&] { return level.play->processStepCurrent == 1; }));
  ASSERT_TRUE(opener.drag(*t->dragProcessEgg_Step_1));
  HammerEggJoystick& hammer = *t->hammerEggJoystick;
  ASSERT_TRUE(opener.waitFor([&] {
    return hammer.hammerObject->gameObject().activeSelf() && testing::EggOpener::touchable();
  }));
  auto* hub = UIController::instance->get();
  hub->settingPanel->gameObject().setActive(true);
  const engine::Vector2 at = opener.onScreen(hammer.eggPartRigidbodies[12]->position());
  const int attached = hammer.countPartAvailable();
  level.w.tap(at.x, at.y);
  level.w.advance(0.5);
  EXPECT_EQ(hammer.countPartAvailable(), attached);
  EXPECT_TRUE(hammer.isHammerCooldownAvailable);
  hub->settingPanel->gameObject().setActive(false);
  level.w.tap(at.x, at.y);
  level.w.advance(0.5);
  EXPECT_LT(hammer.countPartAvailable(), attached);
}

// Runs a check after every frame's updates.
class LateWatcher : public engine::Component {
  ENGINE_TYPE(LateWatcher, engine::Component)

 public:
  std::function<void()> each;
  void lateUpdate() override {
    if (each) each();
  }
};

// Taps on the hammer egg's front parts: each blow knocks off what it reaches with an impulse
// from forceSmash, the blow that leaves fewer than six in front turns the egg, and after the
// turn the blow that leaves fewer than ten in all releases the rest, never on one blow.
TEST(EggHammer, BlowsKnockOffTheFrontTurnTheEggAndReleaseTheRest) {
  Level level;
  auto* t = static_cast<EggScript_Basic*>(level.handOff(EggType::Zoos));
  ASSERT_TRUE(t);
  testing::EggOpener opener(level.w);
  ASSERT_TRUE(opener.waitFor([&] { return level.play->processStepCurrent == 1; }));
  ASSERT_TRUE(opener.drag(*t->dragProcessEgg_Step_1));
  HammerEggJoystick& hammer = *t->hammerEggJoystick;
  EXPECT_EQ(hammer.forceSmash, engine::Vector2(3.0f, 6.0f));
  const std::vector<engine::Ref<engine::Rigidbody>> parts = hammer.eggPartRigidbodies;
  ASSERT_EQ(parts.size(), 24u);
  for (const auto& part : parts) part->useGravity = false;  // the velocities show the impulses
  // Each part's impulse as it leaves the egg, read before a physics step moves it, and
  // whether the release (which disarms the hammer) sent it off.
  struct Launch {
    float impulse;
    bool released;
  };
  std::map<const engine::Rigidbody*, Launch> impulse;
  auto& watcher = SceneObject::create("Launches").addComponent<LateWatcher>();
  watcher.each = [&] {
    for (const auto& part : parts)
      if (part && !part->isKinematic && !impulse.count(part.get()))
        impulse[part.get()] = {glm::length(part->velocity()) * part->mass, !hammer.isActiveHammer};
  };
  ASSERT_TRUE(opener.waitFor([&] {
    return hammer.hammerObject->gameObject().activeSelf() && testing::EggOpener::touchable();
  }));
  int blows = 0, turnedAt = -1, releasedAt = -1;
  bool doneFired = false;
  hammer.eventDone.add([&] { doneFired = true; });
  while (hammer.isActiveHammer && blows < 10) {
    ASSERT_TRUE(opener.waitFor([&] { return hammer.isHammerCooldownAvailable; }));
    const engine::Rigidbody* target = nullptr;
    for (const auto& part : parts)
      if (part->isKinematic && part->gameObject().activeInHierarchy() &&
          part->position().z <= hammer.centerEggPoint->position().z) {
        target = part.get();
        break;
      }
    if (!target) {  // the egg is turning
      level.w.frame();
      continue;
    }
    const bool turnedBefore = hammer.isRotate;
    const std::size_t launchedBefore = impulse.size();
    const engine::Vector2 at = opener.onScreen(target->position());
    level.w.tap(at.x, at.y);
    ASSERT_FALSE(hammer.isHammerCooldownAvailable) << "blow " << blows << " started";
    ASSERT_TRUE(opener.waitFor([&] { return hammer.isHammerCooldownAvailable; }, 2.0));
    SCOPED_TRACE("blow " + std::to_string(blows));
    EXPECT_GT(impulse.size(), launchedBefore) << "the blow knocked parts off";
    const int front = hammer.countPartAvailableSmash(), all = hammer.countPartAvailable();
    if (!turnedBefore) {
      EXPECT_EQ(hammer.isRotate, front < 6) << front << " in front";
      EXPECT_TRUE(hammer.isActiveHammer) << "no release on the blow that turns";
      if (hammer.isRotate) turnedAt = blows;
    } else {
      EXPECT_EQ(!hammer.isActiveHammer, all < 10) << all << " left";
      if (!hammer.isActiveHammer) releasedAt = blows;
    }
    ++blows;
  }
  EXPECT_GE(turnedAt, 0);
  EXPECT_GT(releasedAt, turnedAt);
  level.w.advance(0.4);
  EXPECT_TRUE(doneFired);
  EXPECT_FALSE(hammer.hammerObject->gameObject().activeSelf());
  ASSERT_EQ(impulse.size(), parts.size());
  for (const auto& [part, launch] : impulse) {
    SCOPED_TRACE(part->gameObject().name());
    if (launch.released) {  // a whole number from 4 to 7
      EXPECT_NEAR(launch.impulse, std::round(launch.impulse), 1e-3f);
      EXPECT_GE(launch.impulse, 4.0f - 1e-3f);
      EXPECT_LE(launch.impulse, 7.0f + 1e-3f);
    } else {
      EXPECT_GE(launch.impulse, 3.0f - 1e-3f);
      EXPECT_LE(launch.impulse, 6.0f + 1e-3f);
    }
  }
}

// A new theme unlocked: the choice dispenses its welcome eggs, and the dispense starts the
// choice again. An egg chosen and confirmed before that second run is through stays in its
// opening: the choice does not come back over it and its drag stays off, so the hammer's
// taps reach the shell and the egg opens.
TEST(EggChoiceTwice, AnEggConfirmedWhileTheChoiceRestartsStillOpens) {
  Level level;
  ASSERT_TRUE(level.play && level.shell);
  level.play->isUnlockNewEgg = true;
  EggScript* egg = level.handOff(EggType::Dinosaurs, true);
  ASSERT_TRUE(egg);
  engine::Ref<EggScript> eggRef(egg);
  Joystick_EggChoose& choice = *level.play->joystick_EggChoose;
  bool choiceBack = false;
  float strayed = 0;
  auto& watcher = SceneObject::create("Watcher").addComponent<Watcher>();
  watcher.each = [&] {
    if (level.play->processStepCurrent < 1 || !eggRef || !eggRef->gameObject().activeSelf()) return;
    choiceBack =
        choiceBack || choice.isActiveDragEgg || level.play->textChooseEgg->activeInHierarchy();
    strayed = std::max(strayed, glm::distance(eggRef->transform().position(),
                                              level.play->eggOpenPoint->position()));
  };
  testing::EggOpener opener(level.w);
  ASSERT_TRUE(opener.waitFor([&] { return level.play->processStepCurrent == 1; }));
  EXPECT_GT(level.play->eggScriptCurrents.size(), 0u) << "the welcome eggs came";
  EXPECT_TRUE(opener.open(*egg));
  EXPECT_TRUE(opener.waitFor([&] { return !eggRef->gameObject().activeSelf(); }, 8.0));
  EXPECT_FALSE(choiceBack) << "the choice came back over the opening";
  EXPECT_LT(strayed, 0.01f) << "the egg left its opening point";
}

INSTANTIATE_TEST_SUITE_P(
    Themes, FullOpening,
    ::testing::Values(Row{EggType::Zoos, 0.2f, 2.0}, Row{EggType::Dinosaurs, 0.5f, 2.0},
                      Row{EggType::Dragon, 0.0f, 2.0}, Row{EggType::Halloween, 0.2f, 2.0},
                      Row{EggType::Monster, 0.5f, 1.0}, Row{EggType::Princess, 0.2f, 2.0},
                      Row{EggType::SuperHero, 0.2f, 2.0}, Row{EggType::Trans, 0.15f, 2.0}),
    [](const auto& info) { return std::string(engine::enumName(info.param.theme)); });

}  // namespace
}  // namespace game

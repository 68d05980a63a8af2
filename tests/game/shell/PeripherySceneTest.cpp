// The periphery of the shipped "Gameplay" scene on the project's assets: the tutorial, the
// developer tools and the pictures of the daily reward, the shop, the claim popup and the
// rate prompt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/scenes/Scenes.h"
#include "game/shell/ChooseLevelTest.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/GameplayController.h"
#include "game/shell/PopupClaimItemScript.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShopController.h"
#include "game/shell/Tutorial.h"
#include "game/shell/UIController.h"
#include "support/Picture.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// Runs the Gameplay scene in a simulated world and checks its panels, save values and readouts
// after taps, keys and direct calls. Scene sets the identifier and the clock before the scene
// loads, lets one second pass and then keeps the scene's GameplayController. TestBuild differs
// only in the identifier, which is what opens the developer tools. The tests reach the other
// controllers through their static instances, act, advance the time and read the save or the
// active flags. Pictures reuses the same start and compares whole screens with reference images.
struct Scene : ::testing::Test {
  World w;
  GameplayController* hub = nullptr;
  explicit Scene(const char* identifier = "com.example.eggs") {
    w.engine().service<engine::Device>().setApplicationIdentifier(identifier);
    w.engine().service<engine::Clock>().setTime(World::kStartUnixMs);
    registerScenes(w.engine().scenes());
    SceneObject::create("DontDestroyOnload").addComponent<DontDestroyOnload>();
    w.engine().scenes().loadSceneNow("Gameplay");
    w.advance(1.0);
    hub = GameplayController::instance->get();
  }
  SaveGame& saved() { return *SaveGame::instance->get(); }
  // An ASSERT in this helper returns from the helper only, so after a failed tap the calling test
  // runs on with the failure recorded.
  void tap(engine::SceneObject& o) {
    ASSERT_TRUE(o.activeInHierarchy()) << o.name();
    auto at = static_cast<engine::RectTransform&>(o.transform()).screenPoint();
    ASSERT_TRUE(at) << o.name();
    w.tap(at->x, at->y);
    w.advance(0.1);  // past the button's short input blocker
  }
  Tutorial& tutorial() { return *Tutorial::instance->get(); }
  // Reads each panel's own active flag, so a step counts even under a hidden parent. The sibling
  // index doubles as the step number.
  std::vector<int> shownSteps() {
    std::vector<int> out;
    for (engine::Transform* step : tutorial().tutorialPanel->children())
      if (step->gameObject().activeSelf()) out.push_back(step->siblingIndex());
    return out;
  }
  std::string flags() {
    return saved().getKey(engine::enumName(StaticVar::keySaveGame::Tutorial), "");
  }
};

struct TestBuild : Scene {
  TestBuild() : Scene("com.example.eggs.test") {}
};

// Tutorial

TEST_F(Scene, AFreshSaveShowsStepZeroAndThePlayButtonsWalkThroughTheRest) {
  EXPECT_EQ(shownSteps(), std::vector<int>{0});
  DragPartController* play = DragPartController::instance->get();
  ASSERT_TRUE(play);
  tap(*play->buttonGoGachaBox);
  w.advance(0.5);
  EXPECT_EQ(shownSteps(), std::vector<int>{1});
  play->buttonChooseEgg->setActive(true);  // as when an egg sits in the circle
  tap(*play->buttonChooseEgg);
  w.advance(0.5);
  EXPECT_TRUE(shownSteps().empty());
  EXPECT_TRUE(saved().checkDoneTutorial());
}

// The stored flags, as the poll and the steps read and write them (a panel per step).
TEST_F(Scene, TheTutorialReadsAndWritesItsFlags) {
  Tutorial& t = tutorial();
  // The loop bound is inclusive, so there is a child for each index up to maxTutorialStep. The
  // added ones start hidden, or shownSteps would count them.
  for (int i = t.tutorialPanel->childCount(); i <= StaticVar::maxTutorialStep; ++i)
    SceneObject::create("Step", &t.tutorialPanel->gameObject()).setActive(false);
  // Hiding the steps after the write means that a step seen later was put up by the poll from the
  // new text and is not left over from the row before.
  auto store = [&](std::string text) {
    saved().setKey(text, engine::enumName(StaticVar::keySaveGame::Tutorial));
    for (engine::Transform* step : t.tutorialPanel->children()) step->gameObject().setActive(false);
  };
  struct Row {
    const char* name;
    std::string text;
    int shown;
  };
  std::string fiveDone = "1,1,1,1,1";
  for (int i = 5; i < Tutorial::kSteps; ++i) fiveDone += ",0";
  // The shown step is the first open one. In "1,1" entries 0 and 1 are done and the missing entry
  // 2 counts as open. "x, 1 ,," splits into four entries, none of them exactly "0", so 0 to 3 pass
  // as done and the missing entry 4 is shown.
  for (const Row& r : {Row{"steps 0 to 4 done", fiveDone, 5}, Row{"short", "1,1", 2},
                       Row{"corrupt", "x, 1 ,,", 4}}) {  // only "0" is open
    SCOPED_TRACE(r.name);
    store(r.text);
    w.advance(0.5);
    EXPECT_EQ(shownSteps(), std::vector<int>{r.shown}) << flags();
  }
  store("0,0");
  // Setting step 3 marks 0 to 3 done, not just 3, and fills the two stored entries up to kSteps.
  // Ten characters of the text cover five entries with their commas, enough to see that step 4
  // stays open.
  t.setTutorial(3);
  const auto parts = engine::splitText(flags(), ',');
  ASSERT_EQ(parts.size(), static_cast<std::size_t>(Tutorial::kSteps));  // padded
  EXPECT_EQ(flags().substr(0, 10), "1,1,1,1,0,");
  t.setTutorial(Tutorial::kSteps);  // outside: nothing
  t.setTutorial(-1);
  EXPECT_EQ(flags().substr(0, 10), "1,1,1,1,0,");
  t.setTutorial(StaticVar::maxTutorialStep);
  t.setTutorial(StaticVar::maxTutorialStep);
  EXPECT_TRUE(saved().checkDoneTutorial());
  w.advance(0.5);
  EXPECT_TRUE(shownSteps().empty());
  EXPECT_TRUE(t.checkTutorial());  // nothing open: the poll ends
}

// Developer tools

TEST_F(Scene, OutsideTestBuildsTheCheatsAndTheReadoutDoNothing) {
  const int coins = saved().getCash(), hints = saved().getHintCount();
  for (auto key : {engine::KeyCode::C, engine::KeyCode::B, engine::KeyCode::K}) w.key(key);
  hub->addCoinDebug();
  hub->addHintCountDebug();
  EXPECT_EQ(saved().getCash(), coins);
  EXPECT_EQ(saved().getHintCount(), hints);
  EXPECT_FALSE(hub->debugToolSettingButton->activeSelf());
  hub->showDebugTool();
  EXPECT_FALSE(hub->debugToolPanel->gameObject().activeSelf());
  engine::Text* fps = UIController::instance->get()->FPSText.get();
  // The readout is switched on by hand first, otherwise finding it hidden afterwards would not
  // show that the call hid it.
  fps->gameObject().setActive(true);
  hub->debugTool_ShowFPS();
  EXPECT_FALSE(fps->gameObject().activeSelf());
  EXPECT_FALSE(DontDestroyOnload::instance->get()->isCheckFPS);
}

TEST_F(TestBuild, TheCoinCheatTakesOnlyWhatTheBalanceHoldsAndTheKeysReachTheCheats) {
  struct Row {
    int balance, coin, after;
  };
  // A cost above the balance is dropped whole and not cut down to it: 300 - 500 stays 300, while
  // 800 - 500 gives 300 and 0 + 1000 gives 1000.
  for (const Row& r : {Row{300, -500, 300}, Row{800, -500, 300}, Row{0, 1000, 1000}}) {
    SCOPED_TRACE(r.balance);
    saved().setKey(r.balance, engine::enumName(StaticVar::keySaveGame::Cash));
    hub->debugTool_PlusCoin(r.coin);
    EXPECT_EQ(saved().getCash(), r.after);
  }
  saved().setKey(5, engine::enumName(StaticVar::keySaveGame::HintCount));
  w.key(engine::KeyCode::J);  // minus the balance
  EXPECT_EQ(saved().getHintCount(), 0);
  w.key(engine::KeyCode::J);  // nothing left to take
  EXPECT_EQ(saved().getHintCount(), 0);
  w.key(engine::KeyCode::K);
  w.key(engine::KeyCode::B);
  EXPECT_EQ(saved().getHintCount(), 198);
  const int coins = saved().getCash();
  w.key(engine::KeyCode::C);
  EXPECT_EQ(saved().getCash(), coins + 1000);
  EXPECT_TRUE(hub->debugToolSettingButton->activeSelf());
}

TEST_F(TestBuild, BackgroundsShowOneAtATime) {
  ASSERT_EQ(hub->BG_List.size(), 3u);
  auto shown = [&] {
    std::vector<int> out;
    for (std::size_t i = 0; i < hub->BG_List.size(); ++i)
      if (hub->BG_List[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
  };
  EXPECT_TRUE(shown().empty());  // the sky until one is picked
  // With three backgrounds the choice wraps: the one after index 2 is 0, and a request for 7 shows
  // 1, the remainder of 7 divided by 3.
  hub->bgIndex = 2;
  hub->debugTool_ChangeBackground();
  EXPECT_EQ(shown(), std::vector<int>{0});
  hub->debugTool_ChangeBackground(7);
  EXPECT_EQ(shown(), std::vector<int>{1});
  hub->randomBG();  // fewer than nine
  EXPECT_TRUE(shown().empty());
  const std::vector<engine::Ref<SceneObject>> kept = hub->BG_List;
  hub->BG_List.clear();
  hub->debugTool_ChangeBackground();  // none: nothing
  hub->debugTool_ChangeBackground(4);
  EXPECT_EQ(hub->bgIndex, 8);
}

TEST_F(TestBuild, TheLevelChooserReadsAWholeNumberOnly) {
  engine::Transform* row = hub->debugToolPanel->find("Box/LevelRow");
  ASSERT_TRUE(row);
  auto* field = row->child(1)->gameObject().getComponent<engine::InputField>();
  ASSERT_TRUE(field);
  // The two long numbers do not fit 32 bits, one on each side of zero. Whatever the text, the
  // panel must close and no error may be logged.
  for (const char* text : {"12", "0", "-99999999999", "abc", "1.5", "99999999999"}) {
    SCOPED_TRACE(text);
    hub->debugToolPanel->gameObject().setActive(true);
    field->setText(text);
    hub->debugTool_ChooseLevel(row);  // the level shell's startPlay does nothing
    EXPECT_FALSE(hub->debugToolPanel->gameObject().activeSelf());
  }
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
}

TEST_F(TestBuild, TheTestRollStoresTheForcedTypesInOrder) {
  DragPartController* play = DragPartController::instance->get();
  hub->debugToolPanel->gameObject().setActive(true);
  w.advance(0.3);
  ChooseLevelTest* test = ChooseLevelTest::instance->get();
  ASSERT_TRUE(test && play);
  test->spawnEggTypeOption();
  // Reads the types back from the save, in stored order, so the rows test what was written and not
  // what is on screen. A save that is no array gives an empty list.
  auto types = [&] {
    std::vector<std::string> out;
    const engine::Json eggs = play->getEggSave();
    if (eggs.is_array())
      for (const auto& e : eggs) out.push_back(engine::asString(engine::member(e, "EggType")));
    return out;
  };
  struct Row {
    const char* type;
    const char* count;
    std::vector<std::string> stored;
  };
  // A named type is repeated for the whole count. "None" walks through eight types in a fixed
  // order and starts again, so ten eggs are the eight and then the first two once more.
  const Row rows[] = {
      {"Zoos", "3", {"Zoos", "Zoos", "Zoos"}},
      {"None",
       "10",
       {"SuperHero", "Dinosaurs", "Princess", "Trans", "Zoos", "Halloween", "Dragon", "Monster",
        "SuperHero", "Dinosaurs"}},
  };
  test->setEggTest();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    // The enum's number serves as the dropdown index, so the options must stand in the order of
    // EggType, and a row's name must exist there because the looked-up value is dereferenced
    // directly.
    test->dropdownTestEgg->setValue(static_cast<int>(*engine::enumFromName<EggType>(r.type)));
    test->inputFieldTestCountEggGacha->setText(r.count);
    test->setEggSpawnCount();
    test->spawnEggTest();
    w.advance(1.5);
    EXPECT_EQ(types(), r.stored);
  }
  for (const char* bad : {"-1", "101", "x"}) {  // ignored
    test->inputFieldTestCountEggGacha->setText(bad);
    test->setEggSpawnCount();
    // Ten is the count left by the last good row, so finding it again shows that the bad text
    // changed nothing.
    EXPECT_EQ(play->gachaMachineScript->eggCountGacha, 10);
  }
}

TEST_F(TestBuild, TheReadoutShowsTheFrameRate) {
  engine::Text* fps = UIController::instance->get()->FPSText.get();
  w.advance(1.5);
  ASSERT_TRUE(DontDestroyOnload::instance->get()->isCheckFPS);  // on 2 s after start
  // One frame of 0.01667 s gives 1 / 0.01667 = 59.99, shown as 60, and 16.67 ms, shown as 17.
  w.frame(0.01667);
  EXPECT_EQ(fps->text, "FPS: 60\n17ms");
  w.time().timeScale = 0.5;
  w.frame();
  EXPECT_EQ(fps->text, "");
  w.time().timeScale = 1;
  hub->debugTool_ShowFPS();
  EXPECT_FALSE(fps->gameObject().activeSelf());
  EXPECT_FALSE(DontDestroyOnload::instance->get()->isCheckFPS);
}

// Pictures of the panels at a quarter of the tall screen.

struct Picture {
  // Serves both as the test's name suffix and as the reference file's name, so it must keep to
  // letters, digits and underscores, which is all GoogleTest accepts there.
  const char* name;
  // A plain function pointer, so the lambdas given here cannot capture; they get the scene's
  // controller as an argument.
  void (*open)(GameplayController&);
};

class Pictures : public Scene, public ::testing::WithParamInterface<Picture> {};

TEST_P(Pictures, LookAsBefore) {
  // 270 by 480 is a quarter of 1080 by 1920 on each side. The size is set before the panel opens,
  // and the three seconds afterwards leave the opening time to finish.
  w.engine().service<engine::Device>().setScreenSize(270, 480);
  GetParam().open(*hub);
  w.advance(3.0);
  engine::testing::expectScreenLike(std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() /
                                    "tests" / "game" / "shell" / "reference" /
                                    (std::string(GetParam().name) + ".png"));
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, ""), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Periphery, Pictures,
    ::testing::Values(
        Picture{"daily_reward", [](GameplayController& hub) { hub.openDailyRewardPanel(); }},
        Picture{"shop", [](GameplayController&) { ShopController::instance->get()->openShop(); }},
        Picture{"claim_popup",
                [](GameplayController&) {
                  auto item = [](RewardItemType type, int count) {
                    RewardItemData d;
                    d.typeItemProduct = type;
                    d.countValue = count;
                    return d;
                  };
                  ShopController::instance->get()->popupClaimItemScript->startPopupClaimItem(
                      "Daily Deal",
                      {item(RewardItemType::Coin, 50), item(RewardItemType::Coin, 20),
                       item(RewardItemType::Hint, 3)},
                      "daily_deal");
                }},
        Picture{"rate_prompt",
                [](GameplayController&) {
                  UIController::instance->get()->ratePanel->openRatePanel();
                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game

/*
 * Checks the play controller's rules in an engine world that holds no real scene. The fixture
 * wires a controller, its shelves and its gacha machine onto one object, and the tests call the
 * controller directly or advance the world's clock and then read the save. Pure rules such as
 * unlock progress, ad cadence and milestones are checked as tables of static calls that need no
 * world. The stateful tests share one save and one controller within a test, so their loops put
 * back whatever a row changed before the next row runs. Random results are made exact by scripting
 * the draws beforehand.
 */
#include "game/collection/DragPartController.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/KeyValueStore.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/HeroScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "game/monetisation/AdsController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StickerData.h"
#include "game/scenes/EggTemplates.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;

// Stands in for a real egg and merely counts openings, so a test can tell that the controller
// reached the opening without an egg animation having to play.
class TestEgg : public EggScript {
  ENGINE_TYPE(TestEgg, EggScript)

 public:
  void startActionEgg() override { ++opened; }
  int opened = 0;
};

// A play controller with its shelves over hero templates that carry only their id.
struct Play : ::testing::Test {
  // The save component comes first because the next line reads its instance. googletest builds a
  // new fixture for each test, so stored values and scene objects do not carry over from one test
  // to another.
  Play() {
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    save = SaveGame::instance->get();
    auto& o = engine::SceneObject::create("DragPartController");
    play = &o.addComponent<DragPartController>();
    shelves = &o.addComponent<ShelvesSlotScript>();
    gacha = &o.addComponent<GachaMachineScript>();
    // The three components sit on one object but reach each other through these references, which
    // a scene would otherwise fill in. The shelves point back at the controller, so both
    // directions have to be set.
    play->shelvesSlotScript = engine::Ref<ShelvesSlotScript>(shelves);
    play->gachaMachineScript = engine::Ref<GachaMachineScript>(gacha);
    shelves->dragPartController = engine::Ref<DragPartController>(play);
    play->characterModelData = &characters;
    for (const char* id : {"N1", "N2", "E1", "E2"}) {
      // The id is captured by value because the template runs long after this loop variable is
      // gone. The pointer itself stays valid, as it refers to a string literal.
      w.engine().templates().define(id, [id](engine::SceneObject* parent) -> engine::SceneObject& {
        auto& hero = engine::SceneObject::create(id, parent);
        // The hero id equals the template's name, so a test can recognise the hero it was given by
        // comparing heroId with the id it listed.
        hero.addComponent<HeroScript>().heroId = id;
        return hero;
      });
      // The controller looks heroes up through this model list, to which it holds a pointer, so
      // each template needs an entry with the same name.
      characters.characterModels.push_back({id});
    }
    egg = &engine::SceneObject::create("egg").addComponent<TestEgg>();
    // The egg holds a pointer to the fixture's hero lists, so a test changes what the egg can
    // contain by assigning to heroes, without touching the egg.
    egg->eggHeroDataScriptable = &heroes;
  }
  engine::KeyValueStore& store() { return w.engine().service<engine::KeyValueStore>(); }
  // Reads a save member as JSON. A result without a value becomes a null Json, so a missing member
  // shows up as a failed comparison instead of an access to an empty optional.
  Json stored(const char* member) { return save->getValueNode(member, Json()).value_or(Json()); }

  World w;
  CharacterModelData characters;
  EggHeroDataScriptable heroes;
  SaveGame* save = nullptr;
  DragPartController* play = nullptr;
  ShelvesSlotScript* shelves = nullptr;
  GachaMachineScript* gacha = nullptr;
  TestEgg* egg = nullptr;
};

// The first draw decides whether the roll is epic and later draws pick among the candidates. With
// rate 30 a draw of 29 is epic and a draw of 30 is not; the following 1 then picks the second of
// E1 and E2. The rate draw is spent even when the outcome is already settled, by a fixed epic egg
// or by empty hero lists.
TEST_F(Play, TheEpicRollOffersAnUnownedEpicHeroAndOtherwiseHandsOneOut) {
  using Ids = std::vector<std::string>;
  struct Row {
    const char* what;
    int rate;
    bool fixedEpic;
    // The first two are the egg's hero lists. Built heroes have a stored icon, and marked ones
    // have been unlocked as epic on the shelves; the two are separate records. With E1 built and
    // E2 marked, pick 0 gives E2, and it is handed out without an offer because of its mark.
    Ids normal, epic, built, marked;
    std::vector<double> draws;  // the rate draw (mod 100), then the picks (mod candidates)
    bool epicRoll;
    const char* hero;  // "" for none
    // True when the hero is only offered to the player, false when it is handed out. A normal hero
    // can be offered too: when the roll is epic but the only epic hero is already owned, the
    // unbuilt N2 takes its place and the offer stays.
    bool offer;
  } rows[] = {
      {"rate hit: an unowned epic hero, offered",
       30,
       false,
       {"N1", "N2"},
       {"E1", "E2"},
       {},
       {},
       {29, 1},
       true,
       "E2",
       true},
      {"rate missed: an unbuilt normal hero",
       30,
       false,
       {"N1", "N2"},
       {"E1", "E2"},
       {"N1"},
       {},
       {30, 0},
       false,
       "N2",
       false},
      {"rate 0 but fixed epic", 0, true, {"N1"}, {"E1"}, {}, {}, {0, 0}, true, "E1", true},
      {"the one epic hero owned: an unbuilt normal one, offered",
       0,
       true,
       {"N1", "N2"},
       {"E1"},
       {"N1"},
       {"E1"},
       {0, 0, 0},
       true,
       "N2",
       true},
      {"owned epic of several: handed out",
       100,
       false,
       {"N1"},
       {"E1", "E2"},
       {"E1"},
       {"E2"},
       {0, 0},
       true,
       "E2",
       false},
      {"no epic heroes: never epic",
       100,
       true,
       {"N1", "N2"},
       {},
       {},
       {},
       {0, 1},
       false,
       "N2",
       false},
      {"every normal built: a duplicate, drawn twice with one epic hero",
       0,
       false,
       {"N1", "N2"},
       {"E1"},
       {"N1", "N2"},
       {},
       {0, 1, 1},
       false,
       "N2",
       false},
      {"a rate above 100 counts as 100",
       250,
       false,
       {"N1"},
       {"E1", "E2"},
       {},
       {},
       {99, 0},
       true,
       "E1",
       true},
      {"no heroes at all: none", 50, false, {}, {}, {}, {}, {0}, false, "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // All rows share one store, so both records of each hero are wiped first. Otherwise a hero
    // built in one row would still be missing from the candidates of the next.
    for (const char* id : {"N1", "N2", "E1", "E2"}) {
      store().deleteKey(std::string(id) + "_IconDone");
      store().deleteKey(std::string("Reward_Epic_") + id);
    }
    for (const auto& id : row.built) store().setString(id + "_IconDone", "png");
    for (const auto& id : row.marked) shelves->unlockEpicHero(id);
    heroes.heroNormalIds = row.normal;
    heroes.heroEpicIds = row.epic;
    egg->epicRateCurrent = row.rate;
    egg->isFixedEpic = row.fixedEpic;
    for (double d : row.draws) w.random().scriptValue(d);
    // Taken after scripting and just before the roll, so the difference below counts only the
    // draws the roll itself makes.
    const auto before = w.random().draws();
    auto roll = play->rollEpicHero(*egg);
    EXPECT_EQ(roll.isEpic, row.epicRoll);
    EXPECT_EQ(roll.hero ? roll.hero->heroId : "", row.hero);
    EXPECT_EQ(roll.offer, row.offer);
    // The roll must use up exactly the scripted draws. A draw too few would leave a value behind
    // to be consumed by the next row, and one too many would make the result depend on an
    // unscripted number.
    EXPECT_EQ(w.random().draws() - before, row.draws.size());
  }
}

// The theme's position in the unlock order sets how many heroes it takes: 1 at position 0, 3 at
// position 1, 4 at position 2, and 5 at positions 4 and 10. The progress bar runs from old /
// target to (old + 1) / target, so the third hero at position 1 moves it from 2/3 to 1 and unlocks
// the theme.
TEST(UnlockProgress, EachThemeNeedsItsCountOfFirstTimeHeroes) {
  struct Row {
    // The old value is the hero count before this hero. It may already exceed the target: 7
    // against a target of 3 gives a bar that stays at 1, since both ends are capped.
    int old, position, target;
    float start, end;
    bool unlocks;
  } rows[] = {
      {0, 1, 3, 0, 1.0f / 3, false},  {2, 1, 3, 2.0f / 3, 1, true}, {0, 0, 1, 0, 1, true},
      {3, 2, 4, 0.75f, 1, true},      {3, 4, 5, 0.6f, 0.8f, false}, {4, 10, 5, 0.8f, 1, true},
      {0, -1, 3, 0, 1.0f / 3, false}, {7, 11, 3, 1, 1, true},  // outside the table: 3
  };
  for (auto [old, position, target, start, end, unlocks] : rows) {
    auto p = DragPartController::unlockProgress(old, position);
    EXPECT_EQ(p.target, target) << old << " at " << position;
    EXPECT_FLOAT_EQ(p.start, start) << old << " at " << position;
    EXPECT_FLOAT_EQ(p.end, end) << old << " at " << position;
    EXPECT_EQ(p.unlocks, unlocks) << old << " at " << position;
    // The count is not capped like the bar, so 7 becomes 8 even with a target of 3.
    EXPECT_EQ(p.count, old + 1);
  }
}

// Follows the counter through the save over seven heroes. The second theme needs three and the
// third needs four, counted anew after each unlock, which puts the unlocks at heroes 3 and 3 + 4 =
// 7.
TEST_F(Play, UnlockCadenceSecondThemeOnTheThirdHeroThirdOnTheFourthAfter) {
  gacha->unlockOrderEggType = {EggType::Zoos, EggType::Dragon, EggType::Princess};
  // Nothing is stored yet, so this opens just the first theme of the order and leaves two to be
  // earned.
  gacha->getEggTypeUnlock();
  // A nonzero roll count is planted so that the 0 expected at the end proves that unlocking a
  // theme resets it.
  save->setValueNode("EggRollCountByType", 4, true);
  std::vector<int> unlockedAt;
  for (int hero = 1; hero <= 7; ++hero) {
    // The next theme is asked for again with every hero, because an unlock in the previous pass
    // changes the answer.
    const EggType next = gacha->getEggProcessUnlock();
    if (play->addProcessUnlockEgg(next).unlocks) {
      play->unlockProcessEgg(next);
      unlockedAt.push_back(hero);
    }
  }
  EXPECT_EQ(unlockedAt, (std::vector<int>{3, 7}));
  EXPECT_EQ(gacha->eggTypeActives,
            (std::vector<EggType>{EggType::Zoos, EggType::Dragon, EggType::Princess}));
  EXPECT_EQ(stored("EggTypeUnlockByIndex"), Json::parse("[0,1,2]"));
  // The welcome record names the theme by its position in the unlock order, here 2 for Princess,
  // and not by its enum value. Count 0 means that its welcome batch has not been given yet.
  EXPECT_EQ(stored("EggTypeUnlockNewByIndex"), Json::parse(R"({"EggType":2,"Count":0})"));
  EXPECT_EQ(stored("CountProcessEggUnlockByIndex"), 0);
  EXPECT_EQ(stored("EggRollCountByType"), 0);
  EXPECT_TRUE(play->isUnlockNewEgg);
  // With the whole order unlocked there is no theme left to work towards, and None reports that.
  EXPECT_EQ(gacha->getEggProcessUnlock(), EggType::None);
}

// The id is what identifies a stored egg; theme and rate are only carried along with it.
TEST_F(Play, TheStoredEggListKeepsOneItemPerIdInOrder) {
  const std::string a = play->getEggIndexId(EggType::Zoos);
  const std::string b = play->getEggIndexId(EggType::Zoos);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind("Zoos_", 0), 0u);
  // The id is the theme's name and an underscore, five characters for Zoos, then two 36-character
  // parts joined by one more character, 78 in all.
  EXPECT_EQ(a.size(), 5 + 36 + 1 + 36);
  play->addNewEggSave(EggType::Zoos, a, 12, false);
  // The id was made for Zoos but is stored with Dragon. The list takes the theme from its argument
  // and does not compare it with the prefix of the id.
  play->addNewEggSave(EggType::Dragon, b, 30, true);
  play->addNewEggSave(EggType::Monster, a, 99, true);  // the id is stored: nothing changes
  EXPECT_EQ(
      stored("EggSave"),
      Json::parse(R"([{"EggType":"Zoos","EggIndexId":")" + a +
                  R"(","RateEpic":12,"isFixedEpic":false},{"EggType":"Dragon","EggIndexId":")" + b +
                  R"(","RateEpic":30,"isFixedEpic":true}])"));
  play->removeEggSave(a);
  ASSERT_EQ(stored("EggSave").size(), 1u);
  EXPECT_EQ(stored("EggSave")[0]["EggIndexId"], b);
  play->clearEgg();
  // Clearing leaves an empty list in the save, not a missing member; the two would compare
  // differently here.
  EXPECT_EQ(stored("EggSave"), Json::array());

  const Json bad = Json::parse(R"({"not":"a list"})");  // left as it is
  save->setValueNode("EggSave", bad, true);
  play->addNewEggSave(EggType::Zoos, a, 1, false);
  play->removeEggSave(a);
  EXPECT_EQ(stored("EggSave"), bad);
}

// Six stored entries cover the ways a restore can go: two good eggs, one of a locked theme, one
// that is no object, one with an unknown theme and one whose theme has no model. Only the locked
// one is removed from the save; the other unusable entries are skipped and kept.
TEST_F(Play, RelaunchRestoresTheStoredEggsOfUnlockedThemesHiddenInTheTray) {
  defineEggTemplates(w.engine().templates());
  // Monster has a model but is not in the unlock order below, while SuperHero is unlocked but has
  // no model. Each thus fails to restore for a different reason.
  EggModelData models{{{"Egg_Zoos"}, {"Egg_Dragon"}, {"Egg_Monster"}}};
  play->eggModelDatas = &models;
  gacha->unlockOrderEggType = {EggType::Zoos, EggType::Dragon, EggType::SuperHero};
  save->setValueNode("EggTypeUnlockByIndex", Json::parse("[0,1,2]"), true);
  gacha->getEggTypeUnlock();
  auto& parent = engine::SceneObject::create("Eggs");
  play->eggSpawnParent = engine::Ref<engine::Transform>(parent.transform());
  // The corners run opposite ways in x and z, so the tray's bounds have to be ordered per axis: x
  // from -2 to 2 and z from -1 to 1. The parent at (5, 0, 5) is therefore clamped to (2, 0, 1).
  for (engine::Vector3 corner : {engine::Vector3(-2, 0, 1), engine::Vector3(2, 0, -1)}) {
    auto& o = engine::SceneObject::create("corner");
    o.transform().localPosition = corner;
    play->eggUnchoosePoints.emplace_back(o.transform());
  }
  parent.transform().localPosition = {5, 0, 5};  // outside the tray: clamped to its corner
  const Json list = Json::parse(R"([
    {"EggType":"Zoos","EggIndexId":"a","RateEpic":12,"isFixedEpic":false},
    {"EggType":"Monster","EggIndexId":"locked","RateEpic":5,"isFixedEpic":false},
    7,
    {"EggType":"Nope","EggIndexId":"unknown"},
    {"EggType":"SuperHero","EggIndexId":"no model"},
    {"EggType":"Dragon","EggIndexId":"b","RateEpic":250,"isFixedEpic":true}])");
  save->setValueNode("EggSave", list, true);
  // Everything above has to be in place before this call, since it is the first time that passes
  // in this world and the restore runs within it.
  w.advance(0.5);  // the start-up restores them

  ASSERT_EQ(play->eggScriptCurrents.size(), 2u);
  struct Want {
    const char* id;
    EggType type;
    int rate;
    // The second egg is stored with a rate of 250 and comes back with 100, so a rate above the
    // maximum is capped while restoring.
    bool fixed;
  } wants[] = {{"a", EggType::Zoos, 12, false}, {"b", EggType::Dragon, 100, true}};
  for (std::size_t i = 0; i < 2; ++i) {
    EggScript* egg = play->eggScriptCurrents[i].get();
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->eggIndexId, wants[i].id);
    EXPECT_EQ(egg->eggType, wants[i].type);
    EXPECT_EQ(egg->epicRateCurrent, wants[i].rate);
    EXPECT_EQ(egg->isFixedEpic, wants[i].fixed);
    EXPECT_FALSE(egg->gameObject().activeSelf());
    const engine::Vector3 offset = egg->transform().position() - engine::Vector3(2, 0, 1);
    EXPECT_LE(glm::length(offset), 1.05f);  // the corner, a unit of scatter, one step of fall
  }
  Json kept = list;
  kept.erase(1);  // only the egg of a theme not unlocked leaves the list
  EXPECT_EQ(stored("EggSave"), kept);

  const Json bad = Json::parse(R"({"EggType":"Zoos"})");
  save->setValueNode("EggSave", bad, true);
  // Forgets the two eggs restored above, so that the list being empty afterwards shows that this
  // second restore added none.
  play->eggScriptCurrents.clear();
  play->startSequence(play->spawnEggSave());
  w.physicsSteps(4);
  EXPECT_TRUE(play->eggScriptCurrents.empty());
  EXPECT_EQ(stored("EggSave"), bad);
}

// Two conditions must both hold: fewer than ten eggs on hand and no chosen egg. The counts 9 and
// 10 sit on either side of the limit.
TEST_F(Play, TheIngameGetEggButtonShowsWithoutAChosenEggBelowTenOnHand) {
  auto& button = engine::SceneObject::create("ButtonGetNewEggIngame");
  play->buttonGetNewEggIngame = engine::Ref<engine::SceneObject>(button);
  for (int n : {0, 9, 10, 11}) {
    // The list holds the same egg n times, which is enough because the check depends on the number
    // of entries.
    play->eggScriptCurrents.assign(n, engine::Ref<EggScript>(*egg));
    play->checkButtonGetNewEggIngame();
    EXPECT_EQ(button.activeSelf(), n < 10) << n;
  }
  play->eggScriptCurrents.clear();
  // With no eggs on hand the count alone would show the button, so a hidden button here can only
  // come from the chosen egg.
  play->eggScriptChoose = engine::Ref<EggScript>(*egg);
  play->checkButtonGetNewEggIngame();
  EXPECT_FALSE(button.activeSelf());
}

TEST_F(Play, AFadeStepsTheAlphaOncePerPhysicsStepAfterItsDelay) {
  auto& sprite = engine::SceneObject::create("Fade").addComponent<engine::SpriteRenderer>();
  sprite.color = {1, 0.5f, 0, 1};
  play->startSequence(
      play->FadeSpriteRenderer(engine::Ref<engine::SpriteRenderer>(sprite), 0, 0.1f, 0));
  std::vector<float> alphas;
  for (int i = 0; i < 9; ++i) {
    w.physicsSteps(1);
    alphas.push_back(sprite.color.a);
  }
  // One value per physics step. The first two steps leave the alpha alone, then it falls by 0.2 a
  // step, a fifth of the whole fade, until it holds at 0.2 for one step and finally lands on 0.
  // The last entry shows that it stays there.
  const std::vector<float> want = {1, 1, 0.8f, 0.6f, 0.4f, 0.2f, 0.2f, 0, 0};
  ASSERT_EQ(alphas.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(alphas[i], want[i]) << i;
  // Putting the alpha back to 1 must give the starting colour, which shows that the fade left red,
  // green and blue as they were.
  EXPECT_EQ(sprite.color.withAlpha(1), engine::Color(1, 0.5f, 0, 1));

  // Shorter than a step: the alpha lands after two physics steps and the delay's frame.
  auto& image = engine::SceneObject::create("Image").addComponent<engine::Image>();
  play->startSequence(play->FadeImage(engine::Ref<engine::Image>(image), 0.25f, 0.005f, 0));
  w.physicsSteps(2);
  EXPECT_EQ(image.color.a, 1.0f);
  w.physicsSteps(1);
  EXPECT_EQ(image.color.a, 0.25f);
  // A target destroyed during the fade ends it quietly.
  play->startSequence(play->FadeImage(engine::Ref<engine::Image>(image), 0, 1, 0));
  // The fade has just been started and holds a reference to this image. There is no expectation
  // after the steps; the test passes by getting through them.
  engine::destroy(image.gameObject());
  w.physicsSteps(10);
}

// A pass is due at first and then at every multiple of the period after it: with 3 and 5 that is
// 3, 8 and 13. The sign of the period does not matter, and a period of 0 leaves only the pass at
// first, except that first 0 with period 0 is not due at 1 either.
TEST(RateCadence, FromTheFirstPassEveryPeriodIn64Bits) {
  // The extremes make n - first as large as it can be, 4294967295, which does not fit in 32 bits.
  // Divided by a period of 2147483647 it leaves 1, so that row is not due, while a period of -1
  // divides it evenly.
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Row {
    int n, first, period;
    bool due;
  } rows[] = {
      {3, 3, 5, true},           {8, 3, 5, true},        {13, 3, 5, true},       {4, 3, 5, false},
      {2, 3, 5, false},          {1, 0, 0, false},       {4, 4, 0, true},        {5, 4, 0, false},
      {8, 3, -5, true},          {kMax, kMin, -1, true},  // would wrap in 32 bits
      {kMax, kMin, kMax, false}, {0, kMin, 0, false},    {1, kMin, kMin, false},
  };
  for (auto [n, first, period, due] : rows)
    EXPECT_EQ(DragPartController::rateDue(n, first, period), due)
        << n << " " << first << " " << period;
}

TEST_F(Play, FirstLaunchCoinsAreGrantedOnceAndNegativeRemoteValuesCountZero) {
  auto& hubObject = engine::SceneObject::create("OrvFirebase");
  auto& hub = hubObject.addComponent<OrvFirebase>();
  OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
  auto& rc = hubObject.addComponent<OrvRemoteConfig>();
  hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
  engine::SceneObject::create("AdsController").addComponent<AdsController>();
  // Replaces the whole remote list with this single entry, so a key set by an earlier call is gone
  // after the next one.
  auto remote = [&](const char* key, const char* value) {
    rc.customRemoteConfigs = OrvRemoteConfig::Entries{
        std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{key, value})};
  };
  remote("coin_get_more_egg", "-40");
  EXPECT_EQ(play->getNewEggPrice(), 0);
  remote("coin_get_more_egg", "25");
  EXPECT_EQ(play->getNewEggPrice(), 25);

  const int before = save->getCash();
  remote("coin_first", "-50");
  play->grantFirstLaunchCoins();
  // The grant is recorded even though the negative value added no coins, so a later, positive
  // remote value would not be paid out on the same install.
  EXPECT_TRUE(save->checkKey("InitCoinStart"));
  EXPECT_EQ(save->getCash(), before);
  // Removes the record of the first grant to imitate a new install; without this the next two
  // calls would add nothing.
  store().deleteKey("InitCoinStart");
  remote("coin_first", "30");
  play->grantFirstLaunchCoins();
  play->grantFirstLaunchCoins();  // once per install
  EXPECT_EQ(save->getCash(), before + 30);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A sticker locked behind an ad cannot be pasted yet. If no open sticker is left, the stage would
// have nothing to do, so the done button has to appear at once.
TEST_F(Play, AStickerStageWithNothingToPasteShowsItsDoneButton) {
  StickerData locked, open;
  locked.stickerId = "Locked";
  locked.isLockByAds = true;
  open.stickerId = "Open";
  auto& hero = engine::SceneObject::create("Hero").addComponent<HeroScript>();
  play->heroScriptCurrent = engine::Ref<HeroScript>(hero);
  auto& list = engine::SceneObject::create("StickerIconList");
  for (int i = 0; i < 2; ++i) {
    auto& slot = engine::SceneObject::create("Slot", &list);
    auto& content = engine::SceneObject::create("Content", &slot);
    // The panel works on children of the slot, so these bare objects reproduce the layout under
    // Content that it expects.
    for (const char* name : {"Picture", "Lock", "Unlocked"})
      engine::SceneObject::create(name, &content);
  }
  play->stickerIconList = engine::Ref<engine::Transform>(list.transform());
  auto& done = engine::SceneObject::create("ButtonDoneSticker");
  play->buttonDoneSticker = engine::Ref<engine::SceneObject>(done);
  struct Row {
    std::vector<StickerData*> stickers;
    bool doneShown;
  } rows[] = {{{&locked}, true}, {{}, true}, {{&locked, &open}, false}};
  for (const Row& r : rows) {
    hero.stickerDatas = r.stickers;
    // Hidden again for each row, so a button left visible by the row before cannot pass for one
    // shown by this set-up.
    done.setActive(false);
    play->startSequence(play->setupStickerPanel());
    w.advance(0.2);
    EXPECT_EQ(done.activeSelf(), r.doneShown) << r.stickers.size();
    // There are two slots, and the second is visible only in the row with two stickers. A slot
    // without a sticker is hidden.
    EXPECT_EQ(list.transform().child(1)->gameObject().activeSelf(), r.stickers.size() > 1);
  }
}

// A number, a string and an object stand for values that parse as JSON but are not a list. The
// restore must neither spawn from them nor replace them with an empty list.
TEST_F(Play, AStoredEggListThatIsNoListRestoresNothingAndStaysAsItIs) {
  for (const char* text : {"7", "\"eggs\"", "{\"EggType\":\"Zoos\"}"}) {
    const Json stored = Json::parse(text);
    save->setValueNode("EggSave", stored, true);
    play->eggScriptCurrents.clear();
    play->startSequence(play->spawnEggSave());
    w.physicsSteps(4);
    EXPECT_TRUE(play->eggScriptCurrents.empty()) << text;
    // The local variable hides the fixture's method of the same name, so the call has to go
    // through this.
    EXPECT_EQ(this->stored("EggSave"), stored) << text;
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(OpenMilestones, SentAfterTheirPassesOnly) {
  std::vector<int> sent;
  // Counting on to 40 shows that nothing is sent after the last milestone, 30, and starting at 0
  // shows that no opening counts as none.
  for (int n = 0; n <= 40; ++n)
    if (DragPartController::isOpenMilestone(n)) sent.push_back(n);
  EXPECT_EQ(sent, (std::vector<int>{1, 3, 5, 8, 10, 15, 20, 25, 30}));
}

// The break is due when now minus the stamp reaches the given seconds, with equality included:
// 11.0 - 10 is due after 1 second and 10.5 - 10 is not. The large stamp puts that difference near
// minus two billion, so it is not due even when the seconds are negative.
TEST(InterstitialBreaks, DueOnceTheRemoteSecondsHavePassedSinceTheStamp) {
  struct Row {
    double now;
    std::int32_t stamp;
    int seconds;
    bool due;
  } rows[] = {{10.0, 10, 0, true},
              {10.5, 10, 1, false},
              {11.0, 10, 1, true},
              {5.0, 2147473647, 0, false},  // no stamp yet
              {5.0, 2147473647, -5, false}};
  for (const Row& r : rows)
    EXPECT_EQ(DragPartController::breakDue(r.now, r.stamp, r.seconds), r.due) << r.now;
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// However the opening hand-off ends, the choice that follows starts a new one.
TEST_F(Play, TheHandOffGuardIsClearedOnEveryExitOfItsSequence) {
  heroes.heroNormalIds = {"N1", "N2"};
  struct Row {
    const char* what;
    // Plain function pointers suffice because the lambdas capture nothing; they get the fixture
    // and the egg as arguments.
    void (*before)(Play&);            // before the hand-off starts
    void (*midway)(Play&, TestEgg&);  // 0.3 s into it
  } rows[] = {
      {"a hero already there",
       [](Play& t) {
         t.play->heroScriptCurrent =
             engine::Ref<HeroScript>(engine::SceneObject::create("Old").addComponent<HeroScript>());
       },
       [](Play&, TestEgg&) {}},
      {"no chosen egg", [](Play& t) { t.play->eggScriptChoose = {}; }, [](Play&, TestEgg&) {}},
      {"the egg gone midway", [](Play&) {},
       [](Play&, TestEgg& e) { engine::destroy(e.gameObject()); }},
      {"the controller disabled midway", [](Play&) {},
       [](Play& t, TestEgg&) {
         t.play->setEnabled(false);  // stops its sequences
         // Enabled again at once, since the controller has to run a new sequence later in this
         // row.
         t.play->setEnabled(true);
       }},
      {"run to its end", [](Play&) {}, [](Play&, TestEgg&) {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Adds an egg to those on hand and makes it the chosen one. It is called twice per row: for
    // the hand-off that is cut short or completed, and for the choice that must work afterwards.
    auto fresh = [&] {
      auto& e = engine::SceneObject::create("egg").addComponent<TestEgg>();
      e.eggHeroDataScriptable = &heroes;
      play->eggScriptCurrents.emplace_back(e);
      play->eggScriptChoose = engine::Ref<EggScript>(e);
      return &e;
    };
    TestEgg* first = fresh();
    row.before(*this);
    play->moveOpenEggSequence = play->startSequence(play->moveOpenEgg("N1"));  // as the choice does
    w.advance(0.3);
    row.midway(*this, *first);
    w.advance(3.0);
    // The stored handle is the guard. If it still counted as running here, the choice below would
    // be turned away, so the row stops at the cause.
    ASSERT_TRUE(play->moveOpenEggSequence.isDone());
    // A hand-off that ran to its end has already moved the step on, so it is set back for the next
    // choice to start from the same point.
    play->processStepCurrent = 0;
    TestEgg* next = fresh();
    play->chooseEgg();
    w.advance(3.0);
    // Exactly one opening: 0 would mean that the guard blocked the choice, and 2 that two
    // hand-offs ran for the same egg.
    EXPECT_EQ(next->opened, 1);  // the new hand-off reached the opening
    EXPECT_EQ(play->processStepCurrent, 1);
    EXPECT_TRUE(play->moveOpenEggSequence.isDone());
    // A hero left over would make the next row start like the one with a hero already there. The
    // frame after it lets the destruction take effect before that row begins.
    if (HeroScript* hero = play->heroScriptCurrent.get()) engine::destroy(hero->gameObject());
    w.frame();
  }
}

}  // namespace
}  // namespace game

/*
 * Backs a developer panel that picks a test hero and rolls test eggs. Its methods are registered
 * by name and change either the panel's own fields or the gacha machine reached through
 * dragPartController. The hero options have to be filled before a hero is picked, because the
 * dropdown's index is looked up in optionCharacters. spawnEggTest() hands the egg types to the
 * gacha and starts testRoll(), which replaces the eggs over several physics steps.
 */
#include "game/shell/ChooseLevelTest.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/math/NumberText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/collection/HeroScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"

namespace game {

namespace {

constexpr float kInitSeconds = 0.1f;
constexpr int kTestEpicRate = 30;
// A roll with every type: this order.
constexpr EggType kAllTypes[] = {EggType::SuperHero, EggType::Dinosaurs, EggType::Princess,
                                 EggType::Trans,     EggType::Zoos,      EggType::Halloween,
                                 EggType::Dragon,    EggType::Monster};

std::string withoutHeroPrefix(std::string id) {
  const std::string prefix = "Hero_";
  // The search starts over after each removal, so a prefix formed by joining the remains goes too:
  // "HeHero_ro_Cat" becomes "Hero_Cat" and then "Cat".
  for (auto at = id.find(prefix); at != std::string::npos; at = id.find(prefix))
    id.erase(at, prefix.size());
  return id;
}

}  // namespace

void ChooseLevelTest::declareMethods(engine::MethodTable& t) {
  t.add("initTest", &ChooseLevelTest::initTest);
  t.add("setCharacterTest", &ChooseLevelTest::setCharacterTest);
  t.add("spawnCharacterOption", &ChooseLevelTest::spawnCharacterOption);
  t.add("setCharacterIdTest", &ChooseLevelTest::setCharacterIdTest);
  t.add("setEggTest", &ChooseLevelTest::setEggTest);
  t.add("spawnEggTypeOption", &ChooseLevelTest::spawnEggTypeOption);
  t.add("setEggTypeTest", &ChooseLevelTest::setEggTypeTest);
  t.add("setEggSpawnCount", &ChooseLevelTest::setEggSpawnCount);
  t.add("spawnEggTest", &ChooseLevelTest::spawnEggTest);
}

void ChooseLevelTest::awake() {
  // Claims the slot only while it holds no valid panel.
  if (!instance->valid()) instance = engine::Ref<ChooseLevelTest>(this);
}

void ChooseLevelTest::start() {
  invoke("initTest", kInitSeconds);
}

void ChooseLevelTest::showEggCount() {
  DragPartController* play = dragPartController.get();
  GachaMachineScript* gacha = play ? play->gachaMachineScript.get() : nullptr;
  // Without a play controller or gacha machine the label keeps its old text.
  if (textTestCountEggGacha && gacha)
    textTestCountEggGacha->text = "(" + std::to_string(gacha->eggCountGacha) + ")";
}

void ChooseLevelTest::initTest() {
  if (toggleTestCharacter) toggleTestCharacter->setIsOnWithoutNotify(isChooseTestCharacter);
  if (toggleTestEgg) toggleTestEgg->setIsOnWithoutNotify(isChooseTestEgg);
  showEggCount();
}

void ChooseLevelTest::setCharacterTest() {
  // The flag leads and the toggle follows. Notifying here could call this method again through the
  // toggle's change event and flip the flag back.
  isChooseTestCharacter = !isChooseTestCharacter;
  if (toggleTestCharacter) toggleTestCharacter->setIsOnWithoutNotify(isChooseTestCharacter);
}

void ChooseLevelTest::spawnCharacterOption() {
  DragPartController* play = dragPartController.get();
  ShelvesSlotScript* shelves = play ? play->shelvesSlotScript.get() : nullptr;
  if (!shelves || !dropdownTestCharacter) {
    engine::console::error(describe() + ": no shelves or hero dropdown for the hero options");
    return;
  }
  optionCharacters.clear();
  std::vector<std::string> texts;
  // Both lists grow together, so a dropdown index also finds the full id in optionCharacters; the
  // prefix is dropped for display only.
  for (const auto& slot : shelves->shelvesSlotCurrent) {
    optionCharacters.push_back(slot.heroId);
    texts.push_back(withoutHeroPrefix(slot.heroId));
  }
  dropdownTestCharacter->clearOptions();
  dropdownTestCharacter->addOptions(texts);
}

void ChooseLevelTest::setCharacterIdTest() {
  DragPartController* play = dragPartController.get();
  if (!dropdownTestCharacter || !play || !play->characterModelData) return;
  const int selected = dropdownTestCharacter->value();
  // optionCharacters stays empty until spawnCharacterOption() has filled it, so the index is
  // tested against that list as well as the dropdown.
  if (dropdownTestCharacter->options.empty() || selected < 0 ||
      selected >= static_cast<int>(optionCharacters.size()))
    return;
  const std::string& heroId = optionCharacters[static_cast<std::size_t>(selected)];
  const auto& models = play->characterModelData->characterModels;
  auto& templates = engine::Engine::current().templates();
  // Finds the first template whose HeroScript carries the chosen id and stores its position in
  // characterModels. Entries without a prototype or a HeroScript are passed over, and with no
  // match the earlier characterTestId stays.
  for (std::size_t i = 0; i < models.size(); ++i) {
    engine::SceneObject* prototype = templates.prototype(models[i].name);
    HeroScript* hero = prototype ? prototype->getComponent<HeroScript>() : nullptr;
    if (hero && hero->heroId == heroId) {
      characterTestId = static_cast<int>(i);
      return;
    }
  }
}

void ChooseLevelTest::setEggTest() {
  isChooseTestEgg = !isChooseTestEgg;
  if (toggleTestEgg) toggleTestEgg->setIsOnWithoutNotify(isChooseTestEgg);
}

void ChooseLevelTest::spawnEggTypeOption() {
  if (!dropdownTestEgg) return;
  std::vector<std::string> names;
  // The options are the enum's own member names, which lets setEggTypeTest() turn the selected
  // text back into a value.
  for (const auto& m : enumInfo(EggType{}).members()) names.push_back(m.name);
  dropdownTestEgg->clearOptions();
  dropdownTestEgg->addOptions(names);
}

void ChooseLevelTest::setEggTypeTest() {
  if (!dropdownTestEgg || dropdownTestEgg->options.empty()) return;
  if (auto type = engine::enumFromName<EggType>(dropdownTestEgg->selectedText()))
    eggTypeTest = *type;
}

void ChooseLevelTest::setEggSpawnCount() {
  DragPartController* play = dragPartController.get();
  GachaMachineScript* gacha = play ? play->gachaMachineScript.get() : nullptr;
  if (!gacha || !inputFieldTestCountEggGacha) return;
  const auto count = engine::parseInt32(inputFieldTestCountEggGacha->text());
  // 0 and 100 are accepted; -1, 101 or text that is no number leaves the gacha's count as it was.
  if (!count || *count < 0 || *count > kMaxEggCountGacha) return;
  gacha->eggCountGacha = *count;
  showEggCount();
}

void ChooseLevelTest::spawnEggTest() {
  if (!isChooseTestEgg) return;
  DragPartController* play = dragPartController.get();
  GachaMachineScript* gacha = play ? play->gachaMachineScript.get() : nullptr;
  if (!gacha) {
    engine::console::error(describe() + ": no play controller or gacha machine for a test roll");
    return;
  }
  // Reads the dropdown again, so the roll uses the current selection even if setEggTypeTest() was
  // not called for it.
  setEggTypeTest();
  if (eggTypeTest != EggType::None)
    gacha->eggTypeActives = {eggTypeTest};
  else
    gacha->eggTypeActives.assign(std::begin(kAllTypes), std::end(kAllTypes));
  startSequence(testRoll());
}

// Clears the old eggs, stores the new ones as save entries and has the play controller spawn them.
// The controller is fetched again after each wait, since it may be gone by then, and the roll
// simply ends if it is.
engine::Sequence ChooseLevelTest::testRoll() {
  co_await engine::physicsStep();
  DragPartController* play = dragPartController.get();
  if (!play) co_return;
  play->clearEgg();
  for (const auto& egg : play->eggScriptCurrents)
    if (egg) engine::destroy(egg->gameObject());
  co_await engine::physicsStep();
  play = dragPartController.get();
  if (!play) co_return;
  play->eggScriptCurrents.clear();
  co_await engine::physicsStep();
  // Count and types are read anew each round, so a change made during the roll takes effect. Types
  // repeat in order: with eight of them, i = 8 gets the first again. The test for an empty list
  // also keeps the modulo from dividing by zero.
  for (int i = 0;; ++i) {
    play = dragPartController.get();
    GachaMachineScript* gacha = play ? play->gachaMachineScript.get() : nullptr;
    if (!gacha || i >= gacha->eggCountGacha || gacha->eggTypeActives.empty()) break;
    const auto& types = gacha->eggTypeActives;
    const EggType type = types[static_cast<std::size_t>(i) % types.size()];
    play->addNewEggSave(type, play->getEggIndexId(type), kTestEpicRate, false);
    co_await engine::physicsStep();
  }
  play = dragPartController.get();
  if (!play) co_return;
  // Runs on the play controller and is not awaited; the roll just allows it a fixed half second.
  play->startSequence(play->spawnEggSave());
  co_await engine::seconds(0.5);
  play = dragPartController.get();
  if (!play) co_return;
  // The new eggs are visible only if eggChoosePos exists and is itself switched on.
  const bool shown = play->eggChoosePos && play->eggChoosePos->gameObject().activeSelf();
  for (const auto& egg : play->eggScriptCurrents)
    if (egg) egg->gameObject().setActive(shown);
}

}  // namespace game

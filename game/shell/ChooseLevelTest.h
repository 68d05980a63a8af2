#pragma once
// The developer test panel of test builds: forces the hero of the next egg, and the egg
// types and count of a test roll.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "game/egg/EggType.h"

namespace engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class DragPartController;

class ChooseLevelTest : public engine::Component {
  ENGINE_TYPE_METHODS(ChooseLevelTest, engine::Component)

 public:
  static constexpr int kMaxEggCountGacha = 100;  // each egg is a stored entry: a count cap

  // The first panel to wake; a later copy stays passive.
  static inline engine::PerEngine<engine::Ref<ChooseLevelTest>> instance;

  // Fields
  bool isChooseTestCharacter = false;  // the next hero is forced
  int characterTestId = 0;             // into the play controller's hero templates
  engine::Ref<engine::Dropdown> dropdownTestCharacter;
  engine::Ref<engine::Toggle> toggleTestCharacter;
  std::vector<std::string> optionCharacters;  // hero ids behind the hero options
  bool isChooseTestEgg = false;               // a test roll's egg types are forced
  EggType eggTypeTest = EggType::None;        // None: every type
  engine::Ref<engine::Dropdown> dropdownTestEgg;
  engine::Ref<engine::Toggle> toggleTestEgg;
  engine::Ref<engine::InputField> inputFieldTestCountEggGacha;
  engine::Ref<engine::Text> textTestCountEggGacha;
  engine::Ref<DragPartController> dragPartController;
  bool isScreenshotCharacter = false;  // has no effect

  // Operations
  void initTest();             // the toggles and the gacha's egg count shown
  void setCharacterTest();     // flips the hero switch
  void spawnCharacterOption(); // the hero options: the shelves' heroes, in slot order
  void setCharacterIdTest();   // the selected hero's template index
  void setEggTest();           // flips the egg switch
  void spawnEggTypeOption();   // the egg options: every EggType, None first
  void setEggTypeTest();       // the selected egg type
  // The count field's whole number, 0 to kMaxEggCountGacha, as the gacha's egg count.
  void setEggSpawnCount();
  // With the egg switch on: the eggs on hand replaced by a roll of the selected types.
  void spawnEggTest();

  // Hooks
  void awake() override;
  void start() override;  // initTest 0.1 s later

 private:
  engine::Sequence testRoll();
  void showEggCount();
};

}  // namespace game

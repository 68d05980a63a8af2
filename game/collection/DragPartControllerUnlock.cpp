// Egg-type unlock progress of the play controller.
#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "game/collection/DragPartController.h"
#include "game/collection/GachaMachineScript.h"
#include "game/persistence/SaveGame.h"

namespace game {

namespace {

// First-time heroes that unlock the theme at each unlock-order position.
constexpr std::array<int, 11> kUnlockTargetCounts = {1, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr int kTargetOutsideTable = 3;

}  // namespace

DragPartController::UnlockProgress DragPartController::unlockProgress(int oldCount,
                                                                      int orderPosition) {
  UnlockProgress p;
  p.target = orderPosition >= 0 && orderPosition < static_cast<int>(kUnlockTargetCounts.size())
                 ? kUnlockTargetCounts[orderPosition]
                 : kTargetOutsideTable;
  p.count = oldCount + 1;
  p.start = std::clamp(static_cast<float>(oldCount) / static_cast<float>(p.target), 0.0f, 1.0f);
  p.end = std::clamp(static_cast<float>(p.count) / static_cast<float>(p.target), 0.0f, 1.0f);
  p.unlocks = p.count >= p.target;
  return p;
}

engine::Ref<engine::Sprite> DragPartController::getIconEgg(EggType eggType) {
  int i = -1;
  switch (eggType) {
    case EggType::SuperHero:
      i = 0;
      break;
    case EggType::Dinosaurs:
      i = 1;
      break;
    case EggType::Princess:
      i = 2;
      break;
    case EggType::Trans:
      i = 3;
      break;
    case EggType::Zoos:
      i = 4;
      break;
    case EggType::Halloween:
      i = 5;
      break;
    case EggType::Dragon:
      i = 6;
      break;
    case EggType::Monster:
      i = 7;
      break;
    default:
      return {};
  }
  return i < static_cast<int>(iconEggs.size()) ? iconEggs[i] : engine::Ref<engine::Sprite>();
}

DragPartController::UnlockProgress DragPartController::addProcessUnlockEgg(EggType eggTypeProcess) {
  SaveGame* save = SaveGame::instance->get();
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!save || !gacha) {
    engine::console::error(describe() + ": no SaveGame or gacha machine; no unlock progress");
    return {};
  }
  const auto& order = gacha->unlockOrderEggType;
  const auto at = std::find(order.begin(), order.end(), eggTypeProcess);
  const int position = at == order.end() ? -1 : static_cast<int>(at - order.begin());
  const int count = save->setValueNode("CountProcessEggUnlockByIndex", 1, false);
  return unlockProgress(count - 1, position);
}

void DragPartController::unlockProcessEgg(EggType eggTypeProcess) {
  SaveGame* save = SaveGame::instance->get();
  GachaMachineScript* gacha = gachaMachineScript.get();
  if (!save || !gacha) return;
  gacha->unlockNewEgg(eggTypeProcess);
  const auto& order = gacha->unlockOrderEggType;
  const auto at = std::find(order.begin(), order.end(), eggTypeProcess);
  save->setValueNode("CountProcessEggUnlockByIndex", 0, true);
  if (at != order.end())
    save->setValueNode(
        "EggTypeUnlockNewByIndex",
        engine::Json{{"EggType", static_cast<int>(at - order.begin())}, {"Count", 0}}, true);
  save->setValueNode("EggRollCountByType", 0, true);
  isUnlockNewEgg = true;
}

}  // namespace game

// Egg choice of the play controller: the epic roll of the chosen egg.
#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/collection/ShelvesSlotScript.h"
#include "game/egg/EggScript.h"
#include "game/persistence/NumberListController.h"

namespace game {

DragPartController::EpicRoll DragPartController::rollEpicHero(const EggScript& egg) {
  EpicRoll roll;
  ShelvesSlotScript* shelves = shelvesSlotScript.get();
  const EggHeroDataScriptable* heroes = egg.eggHeroDataScriptable;
  if (!shelves || !heroes) {
    engine::console::error(describe() + ": no shelves or hero lists for " + egg.describe());
    return roll;
  }
  const auto& normal = heroes->heroNormalIds;
  const auto& epic = heroes->heroEpicIds;
  const int rate = std::clamp(egg.epicRateCurrent, 0, 100);
  const std::array<int, 2> weights = {rate, 100 - rate};  // index 0: epic, by the rate
  const int i = NumberListController::getRandomNumber(weights);
  roll.isEpic = !epic.empty() && (egg.isFixedEpic || i == 0);
  roll.hero = shelves->getHeroLock(roll.isEpic, normal, epic);
  // The only epic hero is owned already: an unbuilt normal one, offered all the same.
  if (roll.hero && shelves->checkHeroUnlock(roll.hero->heroId) && epic.size() <= 1)
    roll.hero = shelves->getHeroLock(roll.isEpic, normal, {});
  roll.offer = roll.isEpic && roll.hero && !shelves->checkHeroUnlock(roll.hero->heroId);
  return roll;
}

}  // namespace game

#pragma once
// The eggs a roll gives: positions in the gacha machine's unlocked themes.
#include <string>
#include <vector>

#include "game/egg/EggType.h"

namespace game {

struct EggRollResult {
  bool isRolled = false;             // the roll picked the eggs itself and shuffled them
  std::vector<int> activeIndexes;    // one per egg: a position in eggTypeActives
  std::vector<bool> fixedEpicFlags;  // entry i: the i-th dispensed egg is fixed-epic
  // Entry i: the i-th egg is already in the stored egg list as this (a claimed roll).
  struct StoredEgg {
    EggType eggType{};
    std::string eggIndexId;
    int rateEpic = 0;
  };
  std::vector<StoredEgg> storedEggs;
};

}  // namespace game

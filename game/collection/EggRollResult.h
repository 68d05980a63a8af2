#pragma once
// The eggs a roll gives: positions in the gacha machine's unlocked themes.
#include <vector>

namespace game {

struct EggRollResult {
  bool isRolled = false;             // the roll picked the eggs itself and shuffled them
  std::vector<int> activeIndexes;    // one per egg: a position in eggTypeActives
  std::vector<bool> fixedEpicFlags;  // entry i: the i-th dispensed egg is fixed-epic
};

}  // namespace game

#pragma once
// Level results, stored and sent as numbers; every value but lose counts as won.
namespace game {

enum class LevelTrackingResult { lose = 0, win = 1, one_star = 1, two_star = 2, three_star = 3 };

}  // namespace game

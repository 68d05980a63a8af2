#pragma once
// The record of the level in play; a new one holds none, false and 0.
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct LevelEvent {
  std::optional<std::string> levelName;  // "level_" + the level number
  std::optional<std::string> levelMode;  // a LevelTrackingMode member name
  int resourceAmount = 0;                // at the start; -1: not tracked
  int resourceAmountType2 = 0;           // at the start; -1: not tracked
  bool isFirstTimeStart = false;
  bool isFirstTimeEnd = false;
  int resourceIn = 0;
  int resourceOut = 0;
  int resourceInType2 = 0;
  int resourceOutType2 = 0;
  int result = 0;    // a LevelTrackingResult value
  int isWin = 0;     // 1: won before and won again
  int playTime = 0;  // whole seconds of game time
  int interShow = 0;
  int videoReward = 0;
  int bannerShow = 0;
  int nativeShow = 0;
  int mrecShow = 0;
  int aoaShow = 0;
  double revenueInLevel = 0;
};

}  // namespace game

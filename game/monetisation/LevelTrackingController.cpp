/*
 * Routes counter changes to the current level record, which is shared with the list, so zeroing it
 * on selection shows through both pointers. Changes that arrive before changeLevelTrackingData has
 * picked a record are dropped.
 */
#include "game/monetisation/LevelTrackingController.h"

namespace game {

void LevelTrackingController::changeLevelTrackingData(LevelTrackingId levelTrackingId) {
  for (auto& record : levelTrackingDatas) {
    if (!record || record->levelTrackingId != levelTrackingId) continue;
    levelTrackingDataCurrent = record;
    record->resetValue();
    return;
  }
}

void LevelTrackingController::changeValueLevelTracking(std::string_view nameVariable,
                                                       double valueChange) {
  if (levelTrackingDataCurrent) levelTrackingDataCurrent->changeValue(nameVariable, valueChange);
}

void LevelTrackingController::awake() {
  if (!instance->valid()) instance = engine::Ref<LevelTrackingController>(this);
  // Fills the list only; levelTrackingDataCurrent is not set here.
  levelTrackingDatas = {std::make_shared<LevelTrackingData>(LevelTrackingId::Campaign)};
}

}  // namespace game

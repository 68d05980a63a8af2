#pragma once
// The bridge's per-level counters: the save store reports coin and hint changes, the
// gameplay hub the seconds played; the level-end code reads them into the kit's record.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/monetisation/LevelTrackingData.h"

namespace game {

class LevelTrackingController : public engine::Component {
  ENGINE_TYPE(LevelTrackingController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<LevelTrackingController>> instance;

  // Fields
  std::vector<std::shared_ptr<LevelTrackingData>> levelTrackingDatas;  // one Campaign record
  std::shared_ptr<LevelTrackingData> levelTrackingDataCurrent;         // none before a level

  // Operations
  // Makes the first record of that kind current and zeroes it; nothing when none has it.
  void changeLevelTrackingData(LevelTrackingId levelTrackingId);
  // Adds to a counter of the current record; nothing without one.
  void changeValueLevelTracking(std::string_view nameVariable, double valueChange);

  // Hooks
  void awake() override;
};

}  // namespace game

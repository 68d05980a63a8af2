#pragma once
// The daily reward panel's days: marks the claimable day from the stored claim count and
// date while the panel shows, so a reload never makes a claimed day claimable again.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

namespace game {

class DailyRewardPanelScript : public engine::Component {
  ENGINE_TYPE(DailyRewardPanelScript, engine::Component)

 public:
  static constexpr float kRefreshSeconds = 0.25f;

  // Fields
  // Day cells in order: child 1 the claim marker, child 2 the claimed mark.
  engine::Ref<engine::Transform> dayList;
  // Children 0 and 1 claim (shown while a day is claimable), child 2 unlocks the next day.
  engine::Ref<engine::Transform> buttonGroup;

  // Operations
  // Days before "DailyRewardDayCount" are claimed; the next one is claimable unless
  // "DailyRewardDate" is today.
  void markDays();

  // Hooks
  void onEnable() override;  // marks now and every kRefreshSeconds while shown

 private:
  engine::Sequence refresh();
};

}  // namespace game

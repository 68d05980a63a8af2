#pragma once
// Level-play tracking: the record of the level in play, reported when the level
// starts ("level_start") and ends ("level_end"), with per-install first-time answers.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/kit/core/LevelEvent.h"
#include "game/kit/core/LevelTrackingMode.h"
#include "game/kit/core/LevelTrackingResult.h"

namespace game {

class OrvLevelTracking : public engine::Component {
  ENGINE_TYPE(OrvLevelTracking, engine::Component)

 public:
  float timeStartLevel = 0;                  // game time of the last start
  bool isLoged = false;                      // a start was logged in this process
  std::optional<LevelEvent> eventLevelPlay;  // none until the first start

  static inline engine::PerEngine<engine::Ref<OrvLevelTracking>> instance;

  static OrvLevelTracking* Instance();  // the first that woke, else the hub's
  // A new record for "level_" + _levelName in that mode, then "level_start".
  void LogLevelStart(int _levelName, LevelTrackingMode _levelMode, int _resourceAmount,
                     int _resourceAmountType2);
  // Completes the record, sends "level_end" and starts an empty record; nothing without one.
  void LogLevelEnd(LevelTrackingResult _result);
  void RefreshLevelEvent() { eventLevelPlay = LevelEvent{}; }
  void RereshLogLevelEvent() {
    if (!eventLevelPlay && isLoged) eventLevelPlay = LevelEvent{};
  }

  // The current record's fields. Without a record, writes go nowhere and reads give 0.
  std::optional<std::string>& levelName() { return field(&LevelEvent::levelName); }
  std::optional<std::string>& levelMode() { return field(&LevelEvent::levelMode); }
  int& resourceAmount() { return field(&LevelEvent::resourceAmount); }
  int& resourceAmountType2() { return field(&LevelEvent::resourceAmountType2); }
  int& resourceIn() { return field(&LevelEvent::resourceIn); }
  int& resourceOut() { return field(&LevelEvent::resourceOut); }
  int& resourceInType2() { return field(&LevelEvent::resourceInType2); }
  int& resourceOutType2() { return field(&LevelEvent::resourceOutType2); }
  int& result() { return field(&LevelEvent::result); }
  int& playTime() { return field(&LevelEvent::playTime); }
  int& interShow() { return field(&LevelEvent::interShow); }
  int& videoReward() { return field(&LevelEvent::videoReward); }
  int& bannerShow() { return field(&LevelEvent::bannerShow); }
  int& nativeShow() { return field(&LevelEvent::nativeShow); }
  int& mrecShow() { return field(&LevelEvent::mrecShow); }
  int& aoaShow() { return field(&LevelEvent::aoaShow); }
  double& revenueInLevel() { return field(&LevelEvent::revenueInLevel); }
  // Reading these evaluates (and stores) the first-time and repeat-win answers.
  bool isFirstTimeStart();
  bool isFirstTimeEnd();
  int isWin();

  void awake() override;

 private:
  template <class T>
  T& field(T LevelEvent::*member) {
    if (eventLevelPlay) return (*eventLevelPlay).*member;
    detached_ = LevelEvent{};
    return detached_.*member;
  }
  void sendLevelStart();
  void sendLevelEnd();
  std::string keyPrefix() const;

  LevelEvent detached_;  // stands in while there is no record
};

}  // namespace game

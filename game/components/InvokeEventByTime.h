#pragma once
// Timed event relays: activation and time turned into calls of editor-bound behaviour.
// The waits of FlipEventByTime and InvokeEventByTime belong to them and end when they are
// disabled; those CallEventDelayTime schedules belong to the hub and outlive it. Calls whose
// targets were destroyed meanwhile are skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/math/Vector.h"

namespace game {

// Sets a transform's local scale after a wait.
class FlipEventByTime : public engine::Component {
  ENGINE_TYPE_METHODS(FlipEventByTime, engine::Component)

 public:
  // Fields
  bool isRunOnActive = true;
  engine::Ref<engine::Transform> target;
  engine::Vector3 localScaleValue{1.0f};
  float timeDelay = 0;

  // Operations
  void onFlip(float time);  // one more flip, `time` game seconds from now

  // Hooks
  void onEnable() override;
  void onDisable() override { stopAllSequences(); }

 private:
  engine::Sequence flip(float time);
};

// Fires onStart when enabled and onComplete timeDelay later.
class InvokeEventByTime : public engine::Component {
  ENGINE_TYPE_METHODS(InvokeEventByTime, engine::Component)

 public:
  using OnStart = engine::EventList<>;
  using OnComplete = engine::EventList<>;

  // Fields
  float timeDelay = 0;
  OnStart onStart;
  OnComplete onComplete;

  // Operations
  void finish(float time);  // onComplete `time` game seconds from now

  // Hooks
  void onEnable() override;
  void onDisable() override { stopAllSequences(); }
};

// One event list on enable, another on disable.
class ObjectActivePassive : public engine::Component {
  ENGINE_TYPE(ObjectActivePassive, engine::Component)

 public:
  engine::EventList<> OnActive;
  engine::EventList<> OnDeactive;

  void onEnable() override { OnActive.invoke(); }
  void onDisable() override { OnDeactive.invoke(); }
};

struct EventData {
  std::vector<engine::EventList<>> eventFuncs;
  float timeDelay = 0;  // game seconds from runEvent
};

// Schedules lists of events on the hub, each record after its own delay.
class CallEventDelayTime : public engine::Component {
  ENGINE_TYPE_METHODS(CallEventDelayTime, engine::Component)

 public:
  // Fields
  bool isRunWhileActive = false;
  std::vector<EventData> eventDatas;

  // Operations
  void runEvent();  // every event of every record, all counted from now

  // Hooks
  void onEnable() override;
};

}  // namespace game

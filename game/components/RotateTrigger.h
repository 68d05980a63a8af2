#pragma once
// Turns a model about its vertical axis while the player drags on the pointer-event relay
// of this object.
#include "engine/core/Component.h"
#include "engine/core/LogOnce.h"
#include "engine/ui/EventTrigger.h"

namespace game {

class RotateTrigger : public engine::Component {
  ENGINE_TYPE(RotateTrigger, engine::Component)

 public:
  // Fields
  engine::Ref<engine::EventTrigger> trigger;
  engine::Ref<engine::Transform> rotateTransform;
  float offset = 0.2f;  // degrees per pixel of horizontal drag

  // Hooks
  void start() override;  // adds the drag entry to the relay on this object

 private:
  engine::LogOnce missingTransform_;
};

}  // namespace game

#pragma once
// The monster egg's animation-event target: its smile sound.
#include "engine/core/Component.h"

namespace game {

class CallEventEgg : public engine::Component {
  ENGINE_TYPE_METHODS(CallEventEgg, engine::Component)

 public:
  void SmileSound();  // Egg_Monster_1, once
};

}  // namespace game

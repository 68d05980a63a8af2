#pragma once
// The egg of every theme until the themed openings exist: it reveals its hero at once and
// parks its shell in the level's holding place two seconds later.
#include "game/egg/EggScript.h"

namespace game {

class EggScriptInterim : public EggScript {
  ENGINE_TYPE_METHODS(EggScriptInterim, EggScript)

 public:
  static constexpr float kParkSeconds = 2.0f;
  static constexpr float kOpenStartScale = 0.2f;  // the parts' scale as they leave the egg

  // Operations
  void startActionEgg() override;  // pick collider off, body kinematic, parked later
  void parkEgg();                  // hidden under the level's holding place
};

}  // namespace game

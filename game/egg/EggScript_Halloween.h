/*
 * Declares the state and steps of the Halloween egg, with one tool reference for each of its three
 * layers.
 */
#pragma once
// The Halloween theme: the wand hold, a hold, then three button taps.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggHalloween_Step1_HoldOpen;
class EggHoldOpen;
class EggHalloween_Step3_Tap;

class EggScript_Halloween : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Halloween, EggScript)

 public:
  // Fields
  engine::Ref<EggHalloween_Step1_HoldOpen> eggHalloween_Step1_HoldOpen;
  engine::Ref<EggHoldOpen> eggHoldOpen;
  engine::Ref<EggHalloween_Step3_Tap> eggHalloween_Step3_Tap;

  // Operations
  void startActionEgg() override;
  void activeActionStep_1();
  // The .cpp schedules this step and activeActionStep_3 by name, so a rename here must be matched
  // in the strings given to invoke.
  void activeActionStep_2();
  void activeActionStep_3();
  void doneActionStep_1();
  void doneActionStep_2();
  void doneActionStep_3();

 private:
  engine::Sequence finalSequence();
};

}  // namespace game

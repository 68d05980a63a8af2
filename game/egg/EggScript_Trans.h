#pragma once
// The trans theme: the drop hold, four button taps, then a hold.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggTrans_Step1_HoldOpen;
class EggTrans_Step2_Tap;
class EggHoldOpen;

class EggScript_Trans : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Trans, EggScript)

 public:
  // Fields
  engine::Ref<EggTrans_Step1_HoldOpen> eggTrans_Step1_HoldOpen;
  engine::Ref<EggTrans_Step2_Tap> eggTrans_Step2_Tap;
  engine::Ref<EggHoldOpen> eggHoldOpen;

  // Operations
  void startActionEgg() override;
  void activeActionStep_1();
  void activeActionStep_2();
  void activeActionStep_3();
  void doneActionStep_1();
  void doneActionStep_2();
  void doneActionStep_3();

 private:
  engine::Sequence finalSequence();
};

}  // namespace game

#pragma once
// The dragon theme: three button taps, the fire hold, then the hammer.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggDragon_Step1_Tap;
class EggDragon_HoldOpen_Step_2;
class HammerEggJoystick;

class EggScript_Dragon : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Dragon, EggScript)

 public:
  // Fields
  engine::Ref<EggDragon_Step1_Tap> eggDragon_Step1;
  engine::Ref<EggDragon_HoldOpen_Step_2> eggHoldOpen;
  engine::Ref<HammerEggJoystick> hammerEggJoystick;
  engine::Ref<engine::SceneObject> textHintTapSmash;  // optional
  engine::Ref<engine::SceneObject> handHintSmash;     // optional
  engine::Ref<engine::SceneObject> eggCenterIdle, eggCenterOpen;  // the centre before and after
  StaticVar::keySound keySoundEgg_3_Open = StaticVar::keySound::None;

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

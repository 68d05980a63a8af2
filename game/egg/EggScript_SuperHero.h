#pragma once
// The super-hero theme: one button tap, the hammer, then a hold.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggSuperHero_Step1_Tap;
class HammerEggJoystick;
class EggHoldOpen;

class EggScript_SuperHero : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_SuperHero, EggScript)

 public:
  // Fields
  engine::Ref<EggSuperHero_Step1_Tap> eggSuperHero_Step1_Tap;
  engine::Ref<HammerEggJoystick> hammerEggJoystick;
  engine::Ref<engine::SceneObject> textHintTapSmash;  // optional
  engine::Ref<engine::SceneObject> handHintSmash;     // optional
  engine::Ref<engine::Transform> scalePosEggStep_2;   // grows as layer 2 starts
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

#pragma once
// The basic theme (Zoos): drag steps, the hammer, then a hold.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class DragAnimProcess;
class HammerEggJoystick;
class EggHoldOpen;

class EggScript_Basic : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Basic, EggScript)

 public:
  // Fields
  engine::Ref<DragAnimProcess> dragProcessEgg_Step_1;
  engine::Ref<engine::SceneObject> canvasTrigger;  // the drag input of layer 1
  engine::Ref<HammerEggJoystick> hammerEggJoystick;
  engine::Ref<engine::SceneObject> textHintTapSmash;  // optional
  engine::Ref<engine::SceneObject> handHintSmash;     // optional
  engine::Ref<EggHoldOpen> eggHoldOpen;

  // Operations
  void startActionEgg() override;
  void activeActionStep_1();
  void activeActionStep_2();
  void activeActionStep_3();
  void doneActionStep_1();
  void doneActionStep_2();
  void doneActionStep_3();
  void rotateEgg_Step_1();  // stage 1 turns 160 degrees about world y

 private:
  engine::Sequence finalSequence();
};

}  // namespace game

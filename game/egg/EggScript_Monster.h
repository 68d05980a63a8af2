#pragma once
// The monster theme: bat taps, the spin and cut, then drag steps.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class AnimScript;
class DragAnimProcess;
class EggMonster_Step_1_Tap;
class EggMonster_Step_2;

class EggScript_Monster : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Monster, EggScript)

 public:
  // Fields
  engine::Ref<EggMonster_Step_1_Tap> eggMonster_Step_1_Tap;
  engine::Ref<engine::SceneObject> textHintTap;  // optional for the theme; the bat hides it
  engine::Ref<engine::SceneObject> handHintTap;  // the same
  engine::Ref<engine::SceneObject> buttonTap;    // the tap button of layer 1
  engine::Ref<EggMonster_Step_2> eggMonster_Step_2;
  engine::Ref<DragAnimProcess> dragProcessEgg_Step_3;
  engine::Ref<engine::SceneObject> canvasTrigger;  // the drag input of layer 3
  engine::Ref<AnimScript> step_3_AnimScript;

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
  engine::Sequence thirdLayer();
};

}  // namespace game

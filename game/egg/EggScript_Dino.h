#pragma once
// The dinosaur theme: drag steps that open the first shell, the hammer, then a burst hold.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class AnimScript;
class DragAnimProcess;
class HammerEggJoystick;
class EggDino_HoldOpen;

class EggScript_Dino : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Dino, EggScript)

 public:
  // Fields
  engine::Ref<DragAnimProcess> dragProcessEgg_Step_1;
  engine::Ref<engine::SceneObject> canvasTrigger;
  engine::Ref<AnimScript> step_1_AnimScript;  // stage 1's clips
  engine::Ref<engine::SceneObject> effectOpen_Step_1;
  engine::Ref<HammerEggJoystick> hammerEggJoystick;
  engine::Ref<engine::SceneObject> textHintTapSmash;  // optional
  engine::Ref<engine::SceneObject> handHintSmash;     // optional
  engine::Ref<engine::Transform> scaleTransformStep_2;  // grows as layer 2 starts
  engine::Ref<EggDino_HoldOpen> eggHoldOpen;

  // Operations
  void startActionEgg() override;
  void activeActionStep_1();
  void activeActionStep_2();
  void activeActionStep_3();
  void doneActionStep_1();
  void doneActionStep_2();
  void doneActionStep_3();
  void eggStep_1_Open();  // the first drag series' end: the shell-open sequence

 private:
  engine::Sequence finalSequence();
  engine::Sequence shellOpen();
  engine::Sequence secondLayer();
};

}  // namespace game

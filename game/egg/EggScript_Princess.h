#pragma once
// The princess theme: two drag series that open their shells, then a hold.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"
#include "game/persistence/StaticVar.h"

namespace game {

class DragAnimProcess;
class EggHoldOpen;
class PoolingScript;

class EggScript_Princess : public EggScript {
  ENGINE_TYPE_METHODS(EggScript_Princess, EggScript)

 public:
  // Fields
  engine::Ref<engine::Animator> eggStep_1_Animator, eggStep_2_Animator;  // "Open"
  engine::Ref<DragAnimProcess> dragProcessEgg_Step_1;
  engine::Ref<engine::SceneObject> canvasTrigger_Step_1;
  engine::Ref<PoolingScript> effectAttach;
  engine::Ref<engine::SceneObject> effectOpen_Step_1;
  engine::Ref<DragAnimProcess> dragProcessEgg_Step_2;
  engine::Ref<engine::SceneObject> canvasTrigger_Step_2;
  engine::Ref<engine::SceneObject> effectOpen_Step_2;
  engine::Ref<engine::SceneObject> toolStep_2;  // shown during layer 2
  engine::Ref<EggHoldOpen> eggHoldOpen;
  engine::Ref<engine::SceneObject> underObject;  // hidden at the reveal

  // Operations
  void startActionEgg() override;
  void activeActionStep_1();
  void activeActionStep_2();
  void activeActionStep_3();
  void doneActionStep_1();
  void doneActionStep_2();
  void doneActionStep_3();
  void rotateEgg_Step_1();  // an attach effect; stage 1 turns -90 degrees about its local y

 private:
  engine::Sequence finalSequence();
  engine::Sequence openFirst();
  engine::Sequence openSecond();
};

}  // namespace game

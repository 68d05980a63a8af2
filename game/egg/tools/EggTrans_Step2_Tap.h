#pragma once
// The trans egg's second layer: four on-screen buttons; the first three turn the egg a
// quarter, the fourth drops the shell.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Trans;

class EggTrans_Step2_Tap : public engine::Component {
  ENGINE_TYPE_METHODS(EggTrans_Step2_Tap, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_Trans> eggScript_Trans;
  engine::Ref<engine::Animator> animEgg;           // "Idle", "Step_1" to "Step_5"
  engine::Ref<engine::Transform> rotateTransform;  // turns, then drops
  StaticVar::keySound eggSoundTap{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::SceneObject> textTap;
  engine::Ref<engine::SceneObject> buttonStep_2, buttonStep_3, buttonStep_4, buttonStep_5;
  engine::Ref<engine::SceneObject> effectOpen;
  std::vector<engine::Ref<engine::SceneObject>> partDisableWhileDone;

  // Operations
  engine::Sequence setupStart();  // started on this tool by the theme
  void tapStep_2();
  void tapStep_3();
  void tapStep_4();
  void tapStep_5();

  // Hooks
  void start() override;

 private:
  engine::Sequence turn(int step);
  engine::Sequence drop();
  engine::Ref<engine::SceneObject> button(int step) const;  // 2 to 5
};

}  // namespace game

#pragma once
// The dragon egg's first layer: three on-screen buttons, one after another; each tap marks a
// spot on the shell and turns the egg, the third breaks the shell.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Dragon;

class EggDragon_Step1_Tap : public engine::Component {
  ENGINE_TYPE_METHODS(EggDragon_Step1_Tap, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_Dragon> eggScript_Dragon;
  engine::Ref<engine::Animator> animEgg;  // "Idle", "Break"
  engine::Ref<engine::Transform> rotateTransform;  // turns after each tap
  StaticVar::keySound eggSoundTap{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::SceneObject> textTap;
  engine::Ref<engine::SceneObject> handHintTap;
  engine::Ref<engine::SceneObject> buttonStep_1, buttonStep_2, buttonStep_3;
  engine::Ref<engine::SceneObject> objectTap_1, objectTap_1_Done, objectTap_2, objectTap_2_Done,
      objectTap_3, objectTap_3_Done;  // the plain ones are not read
  engine::Ref<engine::SceneObject> effectTap_1, effectTap_2, effectTap_3;
  engine::Ref<engine::SceneObject> effectBreak;
  std::vector<engine::Ref<engine::SceneObject>> partEnableWhileDone;
  std::vector<engine::Ref<engine::SceneObject>> partDisableWhileDone;

  // Operations
  engine::Sequence setupStart();  // started on this tool by the theme
  void tapStep_1();
  void tapStep_2();
  void tapStep_3();

  // Hooks
  void start() override;

 private:
  engine::Sequence tap(int step);
};

}  // namespace game

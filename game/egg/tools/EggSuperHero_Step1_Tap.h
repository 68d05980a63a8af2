#pragma once
// The super-hero egg's first layer: one on-screen button that opens the first shell.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_SuperHero;

class EggSuperHero_Step1_Tap : public engine::Component {
  ENGINE_TYPE_METHODS(EggSuperHero_Step1_Tap, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_SuperHero> eggScript_SuperHero;
  engine::Ref<engine::Animator> animEgg;           // "Idle", "Open"
  engine::Ref<engine::Transform> rotateTransform;  // hidden 1 s after the opening
  StaticVar::keySound eggSoundTap{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::SceneObject> textTap;
  engine::Ref<engine::SceneObject> buttonStep;
  engine::Ref<engine::SceneObject> effectOpen;

  // Operations
  engine::Sequence setupStart();  // started on this tool by the theme
  void tapStep();

  // Hooks
  void start() override;

 private:
  engine::Sequence tap();
};

}  // namespace game

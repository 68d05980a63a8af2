#pragma once
// The trans egg's drop hold: a full hold drops the first shell away and shows the second.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggScript_Trans;

class EggTrans_Step1_HoldOpen : public engine::Component {
  ENGINE_TYPE(EggTrans_Step1_HoldOpen, engine::Component)

 public:
  // Fields
  engine::Ref<EggScript_Trans> eggScript_Trans;
  engine::Ref<engine::Animator> animatorEgg;
  engine::Ref<engine::EventTrigger> eventTrigger;
  engine::Ref<engine::SceneObject> textHint;
  engine::Ref<engine::SceneObject> effectIdle;  // optional
  engine::Ref<engine::SceneObject> effectHold;  // optional
  engine::Ref<engine::SceneObject> handHintHold;
  engine::Ref<engine::SceneObject> effectOpen;  // optional
  float timeHold = 0.75f;
  engine::EventList<> doneActionEvent;
  bool isActiveHold = false;
  StaticVar::keySound eggSoundHold{};
  StaticVar::keySound eggSoundOpen{};
  engine::SequenceHandle holdSequence;

  // Operations
  void setupStart();
  void OnPointerDownDelegate(const engine::PointerEventData& e);
  void OnPointerExitDelegate(const engine::PointerEventData& e);
  engine::Sequence doneAction();

  // Hooks
  void start() override;

 private:
  engine::Sequence hold();
};

}  // namespace game

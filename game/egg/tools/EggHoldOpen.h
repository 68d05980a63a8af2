#pragma once
// The generic press-and-hold opener: a press on the hold area held for `timeHold` plays the
// opening and raises `doneActionEvent`; a release before that cancels the hold.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventTrigger.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggHoldOpen : public engine::Component {
  ENGINE_TYPE(EggHoldOpen, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Animator> animatorEgg;        // "Idle", "Hold", "Open"
  engine::Ref<engine::EventTrigger> eventTrigger;   // the hold area over the egg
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
  engine::Ref<engine::Transform> scaleTransform;
  engine::Vector3 staticScaleValue{1.0f};
  engine::Vector3 idleScaleValue{1.0f};
  float timeDelayActiveEffectOpen = 0;
  float timeAnimOpen = 0.5f;
  engine::SequenceHandle holdSequence;

  // Operations
  void setupStart();  // arms the tool
  void OnPointerDownDelegate(const engine::PointerEventData& e);
  void OnPointerExitDelegate(const engine::PointerEventData& e);
  engine::Sequence doneAction();  // the opening

  // Hooks
  void awake() override;
  void start() override;

 private:
  engine::Sequence hold();
};

}  // namespace game

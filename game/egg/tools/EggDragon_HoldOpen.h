#pragma once
// A dragon egg's hold opener whose opening shows the open effect of the current hero's
// dragon element. No theme arms it.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventTrigger.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggDragon_HoldOpen : public engine::Component {
  ENGINE_TYPE(EggDragon_HoldOpen, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Animator> animatorEgg;
  engine::Ref<engine::EventTrigger> eventTrigger;
  engine::Ref<engine::SceneObject> textHint;
  engine::Ref<engine::SceneObject> effectIdle;  // optional
  engine::Ref<engine::SceneObject> effectHold;  // optional
  engine::Ref<engine::SceneObject> handHintHold;
  // One open effect per element: Fire, Earth, Water, Wind, Thunder.
  std::vector<engine::Ref<engine::SceneObject>> effectOpen;
  float timeHold = 0.75f;
  engine::EventList<> doneActionEvent;
  bool isActiveHold = false;
  StaticVar::keySound eggSoundHold{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::Transform> scaleTransform;
  engine::Vector3 staticScaleValue{1.0f};
  engine::Vector3 idleScaleValue{1.0f};
  engine::Ref<engine::SceneObject> partDisable;  // hidden once the egg has opened
  engine::SequenceHandle holdSequence;

  // Operations
  void setupStart();
  void OnPointerDownDelegate(const engine::PointerEventData& e);
  void OnPointerExitDelegate(const engine::PointerEventData& e);
  engine::Sequence doneAction();
  // Hides every open effect; with `isActive`, shows the current hero's element's. Nothing
  // shows for an element out of range or without a current hero.
  void setEffectOpen(bool isActive);

  // Hooks
  void awake() override;
  void start() override;

 private:
  engine::Sequence hold();
};

}  // namespace game

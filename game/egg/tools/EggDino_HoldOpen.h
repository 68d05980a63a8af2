#pragma once
// The dinosaur egg's hold opener: as the generic one, but its opening bursts the shell
// parts away with impulses.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventTrigger.h"
#include "game/persistence/StaticVar.h"

namespace game {

class EggDino_HoldOpen : public engine::Component {
  ENGINE_TYPE(EggDino_HoldOpen, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Animator> animatorEgg;
  engine::Ref<engine::EventTrigger> eventTrigger;
  engine::Ref<engine::SceneObject> textHint;
  engine::Ref<engine::SceneObject> effectIdle;  // optional
  engine::Ref<engine::SceneObject> effectHold;  // optional
  engine::Ref<engine::SceneObject> handHintHold;
  engine::Ref<engine::SceneObject> effectOpen;  // optional
  float timeHold = 0.75f;
  engine::Vector2 forceSmash{0.0f};  // a part's impulse, smallest and largest
  std::vector<engine::Ref<engine::SceneObject>> partEggs;  // the parts that burst away
  engine::EventList<> doneActionEvent;
  bool isActiveHold = false;
  StaticVar::keySound eggSoundHold{};
  StaticVar::keySound eggSoundOpen{};
  engine::Ref<engine::Transform> scaleTransform;
  engine::Vector3 staticScaleValue{1.0f};
  engine::Vector3 idleScaleValue{1.0f};
  engine::SequenceHandle holdSequence;

  // Operations
  void setupStart();
  void OnPointerDownDelegate(const engine::PointerEventData& e);
  void OnPointerExitDelegate(const engine::PointerEventData& e);
  engine::Sequence doneAction();  // the burst

  // Hooks
  void awake() override;
  void start() override;

 private:
  engine::Sequence hold();
};

}  // namespace game

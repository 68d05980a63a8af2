#pragma once
// One drag gesture from a start marker towards an end marker, turned into a progress value
// from 0 to the target, with a looping hint hand. Progress is the pointer's travel in
// pixels along the axes in use over the markers' distance in pixels, times `sensitivity`.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventTrigger.h"

namespace game {

class DragActionPoint : public engine::Component {
  ENGINE_TYPE(DragActionPoint, engine::Component)

 public:
  // Fields
  bool isCheck_Y = true;   // vertical moves count
  bool isCheck_X = false;  // horizontal moves count
  engine::Ref<engine::EventTrigger> eventTrigger;  // the drag area's trigger
  engine::Vector2 lastTouchPos{0.0f};              // screen pixels at the previous drag event
  float process = 0;
  float valueTarget = 1;
  bool isDoneDrag = false;
  float sensitivity = 1;
  engine::Ref<engine::Transform> startPointTransform, endPointTransform;
  engine::Ref<engine::Transform> hintHandTransform;
  engine::EventList<> actionEvent;      // after each counted move
  engine::EventList<> doneActionEvent;  // once, when the target is reached
  engine::Vector2 directionDrag{0.0f};  // end marker minus start marker, world units
  float pixelPerUnit = 100;
  engine::SequenceHandle moveHintHandSequence;

  // Operations
  void setupStart();  // the gesture reset: markers off, progress 0, the hint hand looping
  void OnBeginDragDelegate(const engine::PointerEventData& e);
  void OnDragDelegate(const engine::PointerEventData& e);
  void OnEndDragDelegate(const engine::PointerEventData& e);
  void doEvent(engine::Vector2 currentPos);  // the progress update

  // Hooks
  void start() override;  // the three drag entries, then setupStart
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Sequence moveHintHand();
  // One axis of the update; an axis whose divisor is zero or not finite is skipped.
  void addAlong(float delta, float direction);
};

}  // namespace game

/*
 * Adds a drag handler to the EventTrigger on this object, which turns another transform by the
 * pointer's horizontal movement.
 */
#include "game/components/RotateTrigger.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

void RotateTrigger::start() {
  trigger = engine::Ref<engine::EventTrigger>(getComponent<engine::EventTrigger>());
  if (!trigger) {
    engine::console::error(describe() + ": no EventTrigger on this object; dragging turns nothing");
    return;
  }
  // The handler holds a reference it can test, as the trigger may still call it after this
  // component is destroyed.
  engine::Ref<RotateTrigger> self(this);
  trigger->add(engine::EventTriggerType::Drag, [self](engine::PointerEventData& e) {
    if (!self) return;
    engine::Transform* t = self->rotateTransform.get();
    if (!t) {
      self->missingTransform_.error(
          [&] { return self->describe() + ": rotateTransform is missing"; });
      return;
    }
    const float y = t->localEulerAngles().y;
    // With offset 0.2, dragging 50 pixels to the right takes y from 30 to 20; x and z are reset to
    // zero.
    t->setLocalEulerAngles({0.0f, y - e.delta.x * self->offset, 0.0f});
  });
}

}  // namespace game

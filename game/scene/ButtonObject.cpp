/*
 * Turns a press and a later release into one click by polling the pointer every frame and casting
 * a ray through the main camera.
 */
#include "game/scene/ButtonObject.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {

engine::Collider* ButtonObject::underPointer() const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) {
    engine::console::error(describe() + ": no main camera to see the tap through");
    return nullptr;
  }
  const engine::Vector2 at = engine::Engine::current().input().pointerPosition();
  auto hit = engine::physics::raycast(camera->screenPointToRay({at.x, at.y, 0.0f}));
  engine::Collider* c = hit ? hit->collider.get() : nullptr;
  // A hit on another object counts as no hit, even when that object is a child of this one.
  return c && &c->gameObject() == &gameObject() ? c : nullptr;
}

void ButtonObject::update() {
  engine::Input& input = engine::Engine::current().input();
  // A press elsewhere stores null, so its release does nothing. Reading the press before the
  // release lets both fall in one frame.
  if (input.pointerPressedThisFrame()) pressed_ = engine::Ref<engine::Collider>(underPointer());
  if (!input.pointerReleasedThisFrame() || !pressed_) return;
  const bool same = underPointer() == pressed_.get();
  // Cleared before the listeners run, so no press carries over to a later release.
  pressed_ = {};
  if (same) onClick.invoke();
}

void ScriptEvent::declareMethods(engine::MethodTable& t) {
  t.add("eventCall", &ScriptEvent::eventCall);
  t.add("eventDamageCall", &ScriptEvent::eventDamageCall);
  t.add("eventEndDamage", &ScriptEvent::eventEndDamage);
  t.add("KickEvent", &ScriptEvent::KickEvent);
}

}  // namespace game

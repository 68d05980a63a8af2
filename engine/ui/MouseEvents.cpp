/*
 * Turns the pointer's state into handler calls. A ray finds the object under the pointer during a
 * touch; that hit is compared with two remembered objects, the one pressed and the one hovered, to
 * decide which events go out. Within one dispatch the order is down, exit, enter, over, drag, up,
 * up-as-button and the final exit.
 */
#include "engine/ui/MouseEvents.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
template <class F>
void send(SceneObject* o, F&& call) {
  if (!o) return;
  auto comps = o->getComponents<Component>();
  for (Component* c : comps) {
    auto* h = dynamic_cast<MouseHandler*>(c);
    // The enabled state is checked just before each call, so a component disabled by an earlier
    // handler is skipped.
    if (h && c->isActiveAndEnabled()) guarded(c, [&] { call(*h); });
  }
}
}  // namespace

MouseHandler::MouseHandler() {
  // Asking for the service creates it on first use, and its constructor hooks the dispatch; the
  // returned reference is not needed.
  Engine::current().service<MouseEvents>();
}

MouseEvents::MouseEvents(Engine& engine) : engine_(engine) {
  engine.addHook(Phase::ColliderPointerEvents, [this] { dispatch(); });
}

SceneObject* MouseEvents::hitUnderPointer() const {
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  glm::vec2 p = engine_.input().pointerPosition();
  auto hit = physics::raycast(cam->screenPointToRay({p.x, p.y, 0}), physics::kInfinity,
                              physics::kAllLayers & ~(1u << kIgnoreRaycastLayer));
  if (!hit || !hit->collider) return nullptr;
  return &hit->collider->gameObject();
}

void MouseEvents::dispatch() {
  const Input& in = engine_.input();
  const bool touching =
      in.pointerHeld() || in.pointerPressedThisFrame() || in.pointerReleasedThisFrame();
  SceneObject* hit = touching ? hitUnderPointer() : nullptr;

  if (in.pointerPressedThisFrame()) {
    pressed_ = Ref<SceneObject>(hit);
    send(hit, [](MouseHandler& h) { h.onMouseDown(); });
  }
  if (hit != over_.get()) {
    send(over_.get(), [](MouseHandler& h) { h.onMouseExit(); });
    over_ = Ref<SceneObject>(hit);
    send(hit, [](MouseHandler& h) { h.onMouseEnter(); });
  }
  send(over_.get(), [](MouseHandler& h) { h.onMouseOver(); });
  if (in.pointerHeld() && !in.pointerReleasedThisFrame())
    send(pressed_.get(), [](MouseHandler& h) { h.onMouseDrag(); });
  if (in.pointerReleasedThisFrame()) {
    SceneObject* down = pressed_.get();
    // Cleared before the handlers run; down still names the object for both calls.
    pressed_ = {};
    send(down, [](MouseHandler& h) { h.onMouseUp(); });
    if (down && down == hit) send(down, [](MouseHandler& h) { h.onMouseUpAsButton(); });
    // A lifted touch is over nothing.
    send(over_.get(), [](MouseHandler& h) { h.onMouseExit(); });
    over_ = {};
  }
}

}  // namespace engine

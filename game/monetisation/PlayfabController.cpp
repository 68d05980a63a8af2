/*
 * Keeps the first controller alive across scenes and schedules its empty initialize when the
 * network is reachable.
 */
#include "game/monetisation/PlayfabController.h"

#include "engine/core/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Reachability.h"

namespace game {

void PlayfabController::declareMethods(engine::MethodTable& t) {
  // start passes this same text to invoke, so the two must stay equal.
  t.add("initialize", &PlayfabController::initialize);
}

void PlayfabController::awake() {
  if (instance->valid()) {
    // A later copy removes its whole object and leaves instance untouched.
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<PlayfabController>(this);
  gameObject().markPersistent();
}

void PlayfabController::start() {
  if (engine::Engine::current().service<engine::Reachability>().isReachable())
    invoke("initialize", 0.1f);
}

}  // namespace game

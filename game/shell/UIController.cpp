#include "game/shell/UIController.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

void UIController::onSound(StaticVar::keySound i, bool) {
  // Without the scene's sound controller there is nothing to play through.
  engine::console::info("UIController.onSound(" + std::string(enumName(i)) +
                        "): no sound controller, nothing plays");
}

void UIController::delayInvoke(engine::EventList<> event, float seconds) {
  if (!event.isSet()) return;
  startSequence([](engine::EventList<> event, float seconds) -> engine::Sequence {
    co_await engine::seconds(seconds);
    event.invoke();
  }(std::move(event), seconds));
}

void UIController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<UIController>(this);
}

}  // namespace game

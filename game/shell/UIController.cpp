#include "game/shell/UIController.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

void UIController::setCash() {
  writeLabels(&MoneyPosScript::cashPos, enumName(StaticVar::keySaveGame::Cash));
}

void UIController::setHintCount() {
  writeLabels(&MoneyPosScript::cubeBlockPos, enumName(StaticVar::keySaveGame::HintCount));
}

void UIController::writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor,
                               std::string_view key) {
  int balance = engine::Engine::current().service<engine::KeyValueStore>().getInt(key);
  std::string text = std::to_string(balance);
  if (text.size() > 4) text = StaticVar::convertCashIntToString(balance);
  for (const auto& counter : moneyPosScripts) {
    if (!counter) continue;  // a counter destroyed with its panel
    engine::Transform* position = ((*counter).*anchor).get();
    engine::Transform* holder = position ? position->child(0) : nullptr;
    auto* label = holder ? holder->gameObject().getComponent<engine::Text>() : nullptr;
    if (!label) {
      engine::console::error("UIController: " + counter->describe() + " has no " +
                             std::string(key) + " label");
      continue;
    }
    label->text = text;
  }
}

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

#include "game/shell/UIController.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"

namespace game {

void UIController::declareMethods(engine::MethodTable& t) {
  t.add("setCash", &UIController::setCash);
  t.add("setHintCount", &UIController::setHintCount);
  t.add("buttonMusic", &UIController::buttonMusic);
  t.add("vibrate", &UIController::vibrate);
  t.add("onVibrate", &UIController::onVibrate);
  t.add("setNotRaycast", &UIController::setNotRaycast);
  t.add("setActiveNotRaycast", &UIController::setActiveNotRaycast);
}

void UIController::addMoneyPosScript(MoneyPosScript* counter) {
  if (!counter) return;
  for (const auto& listed : moneyPosScripts)
    if (listed.get() == counter) return;
  moneyPosScripts.emplace_back(counter);
  setCash();
  setHintCount();
}

void UIController::setCash() {
  writeLabels(&MoneyPosScript::cashPos, engine::enumName(StaticVar::keySaveGame::Cash));
}

void UIController::setHintCount() {
  writeLabels(&MoneyPosScript::cubeBlockPos, engine::enumName(StaticVar::keySaveGame::HintCount));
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
  engine::console::info("UIController.onSound(" + std::string(engine::enumName(i)) +
                        "): no sound controller, nothing plays");
}

void UIController::delayInvoke(engine::EventList<> event, float seconds) {
  if (!event.isSet()) return;
  startSequence([](engine::EventList<> event, float seconds) -> engine::Sequence {
    co_await engine::seconds(seconds);
    event.invoke();
  }(std::move(event), seconds));
}

void UIController::delaySetActive(engine::SceneObject* target, float delay, bool active) {
  startSequence(
      [](engine::Ref<engine::SceneObject> target, float delay, bool active) -> engine::Sequence {
        co_await engine::seconds(delay);
        if (target && target->activeSelf() != active) target->setActive(active);
      }(engine::Ref<engine::SceneObject>(target), delay, active));
}

void UIController::onVibrate(int milliseconds) {
  // The device reports a failed vibration as false; feedback goes on without it.
  engine::Engine::current().service<engine::Device>().vibrate(milliseconds);
}

void UIController::setActiveNotRaycast(bool on) {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  notRaycast->setActive(on);
}

void UIController::setNotRaycast() {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  if (notRaycast->activeSelf()) return;  // already up: its hide is already on its way
  notRaycast->setActive(true);
  delaySetActive(notRaycast.get(), 0.05f, false);
}

void UIController::buttonMusic() {
  // Feedback never stops the press it answers.
  engine::guarded(this, [&] {
    vibrate();
    onSound(StaticVar::keySound::sfx_Click, false);
    setNotRaycast();
  });
}

void UIController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<UIController>(this);
}

}  // namespace game

/*
 * Sets up a single root in awake; start then reads the save, and update rewrites the hub's readout
 * frame by frame. The save and the hub are looked up at use, so either may be absent.
 */
#include "game/shell/DontDestroyOnload.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "engine/platform/Device.h"
#include "engine/ui/Text.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/UIController.h"

namespace game {

void DontDestroyOnload::awake() {
  // The early return keeps the first root in `instance` and a copy from being marked persistent.
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<DontDestroyOnload>(this);
  gameObject().markPersistent();
}

void DontDestroyOnload::start() {
  engine::Engine::current().service<engine::Device>().setTargetFrameRate(kTargetFrameRate);
  if (SaveGame* save = SaveGame::instance->get())
    level = save->getValueNode(engine::enumName(StaticVar::keyDataSave::Level), 0);
}

void DontDestroyOnload::update() {
  if (!isCheckFPS) return;
  UIController* hub = UIController::instance->get();
  engine::Text* text = hub ? hub->FPSText.get() : nullptr;
  if (!text || !text->gameObject().activeInHierarchy()) return;
  const auto& time = engine::Engine::current().time();
  const double frame = time.deltaTime();
  // Empties the text instead of leaving the last reading, which would look current during a pause.
  if (!StaticVar::IsTestMode() || time.timeScale <= 0.9) {
    text->text.clear();
    return;
  }
  // A frame of 0.02 s reads 50 over 20ms.
  const std::int32_t rate = engine::roundToInt(1.0 / frame);
  if (rate <= 0) return;
  text->text = "FPS: " + std::to_string(rate) + "\n" +
               std::to_string(engine::roundToInt(frame * 1000.0)) + "ms";
}

}  // namespace game

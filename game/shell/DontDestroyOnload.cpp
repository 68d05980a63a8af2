#include "game/shell/DontDestroyOnload.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"

namespace game {

void DontDestroyOnload::awake() {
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

}  // namespace game

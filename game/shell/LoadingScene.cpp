#include "game/shell/LoadingScene.h"

namespace game {

void LoadingScene::awake() {
  if (!instance->valid()) instance = engine::Ref<LoadingScene>(this);
}

}  // namespace game

#include "game/shell/CoreGameplay_Controller.h"

namespace game {

void CoreGameplay_Controller::awake() {
  if (!instance->valid()) instance = engine::Ref<CoreGameplay_Controller>(this);
}

}  // namespace game

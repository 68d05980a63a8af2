#include "game/shell/RunBattleController.h"

#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/UIController.h"

namespace game {

void RunBattleController::awake() {
  if (!instance->valid()) instance = engine::Ref<RunBattleController>(this);
}

void RunBattleController::start() {
  // Without a hub in the scene there is nothing to fit against.
  if (UIController* hub = UIController::instance->get())
    CoreGameplay_Controller::fitCameras(*hub, cameraUI, cameraIngame);
}

}  // namespace game

#include "game/shell/RunBattleController.h"

#include "engine/core/Console.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/UIController.h"

namespace game {

void RunBattleController::awake() {
  if (!instance->valid()) instance = engine::Ref<RunBattleController>(this);
}

void RunBattleController::start() {
  UIController* hub = UIController::instance->get();
  if (!hub) {
    engine::console::error(describe() + ": no hub to fit the cameras");
    return;
  }
  CoreGameplay_Controller::fitCameras(*hub, cameraUI, cameraIngame);
}

}  // namespace game

#pragma once
// The camera controller of the separate scene "RunBattle".
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/render/Camera.h"

namespace game {

class RunBattleController : public engine::Component {
  ENGINE_TYPE(RunBattleController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<RunBattleController>> instance;  // first wins

  // Fields
  engine::Ref<engine::Camera> cameraIngame;
  engine::Ref<engine::Transform> cameraIngameTransform;
  engine::Ref<engine::Camera> cameraUI;

  // Hooks
  void awake() override;
  void start() override;  // the hub's camera fit over both cameras
};

}  // namespace game

#pragma once
// The level shell of the gameplay scene: its cameras and the holding places that play puts
// its objects in.
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/render/Camera.h"

namespace game {

class CoreGameplay_Controller : public engine::Component {
  ENGINE_TYPE(CoreGameplay_Controller, engine::Component)

 public:
  // The first shell to wake; a later one stays passive.
  static inline engine::PerEngine<engine::Ref<CoreGameplay_Controller>> instance;

  // Fields
  engine::Ref<engine::Transform> draftPos;  // loose objects of the level, until it is cleared
  engine::Ref<engine::Camera> cameraIngame;
  engine::Ref<engine::Transform> cameraIngameTransform;
  engine::Ref<engine::Camera> cameraUI;

  void startPlay(float, int) {}  // a level needs no start of its own

  // Hooks
  void awake() override;
};

}  // namespace game

#pragma once
// The boot scene's controller. Other parts test `instance` to know that the boot scene runs.
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"

namespace game {

class LoadingScene : public engine::Component {
  ENGINE_TYPE(LoadingScene, engine::Component)

 public:
  // The first to wake; a later copy stays passive.
  static inline engine::PerEngine<engine::Ref<LoadingScene>> instance;

  // Hooks
  void awake() override;
};

}  // namespace game

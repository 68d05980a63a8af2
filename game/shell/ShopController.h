#pragma once
// The shop of the gameplay scene.
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"

namespace game {

class ShopController : public engine::Component {
  ENGINE_TYPE_METHODS(ShopController, engine::Component)

 public:
  // The first shop to wake; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<ShopController>> instance;

  // Fields
  engine::Ref<engine::Transform> shopPanel;

  // Operations
  void openShop();  // shows the shop panel

  // Hooks
  void awake() override;
};

}  // namespace game

#include "game/shell/ShopController.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

void ShopController::declareMethods(engine::MethodTable& t) {
  t.add("openShop", &ShopController::openShop);
}

void ShopController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<ShopController>(this);
}

void ShopController::openShop() {
  if (!shopPanel) {
    engine::console::error(describe() + ": shopPanel is missing");
    return;
  }
  shopPanel->gameObject().setActive(true);
}

}  // namespace game

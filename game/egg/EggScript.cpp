#include "game/egg/EggScript.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"

namespace game {

void EggScript::start() {
  // A template with a stage left unset still comes to rest; the gap is named once.
  const engine::Ref<engine::Transform>* stages[] = {&eggStep_0, &eggStep_1, &eggStep_2, &eggStep_3};
  for (int i = 0; i < 4; ++i) {
    if (engine::Transform* stage = stages[i]->get())
      stage->gameObject().setActive(i == 0);
    else
      engine::console::warning(describe() + ": eggStep_" + std::to_string(i) + " is not set");
  }
  transform().localScale = sizeStart;
}

}  // namespace game

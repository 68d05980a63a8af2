/*
 * Finds an egg theme's template by walking the list in asset order and asking each prototype for
 * its egg component. An entry without one is logged and skipped, so it does not hide later
 * entries.
 */
#include "game/persistence/EggModelData.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/egg/EggScript.h"

namespace game {

std::optional<engine::Template> EggModelData::getEggById(EggType eggType) const {
  auto& templates = engine::Engine::current().templates();
  for (const auto& model : eggModels) {
    engine::SceneObject* prototype = templates.prototype(model.name);
    EggScript* egg = prototype ? prototype->getComponent<EggScript>() : nullptr;
    if (!egg) {
      engine::console::warning("EggModelData: egg template '" + model.name +
                               (prototype ? "' has no egg component" : "' not found"));
      continue;
    }
    // Of two entries with one theme, the earlier wins.
    if (egg->eggType == eggType) return model;
  }
  return std::nullopt;
}

}  // namespace game

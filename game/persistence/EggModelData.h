#pragma once
// The egg templates of the game (data asset naming them).
#include <optional>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "game/egg/EggType.h"

namespace game {

struct EggModelData {
  std::vector<engine::Template> eggModels;  // one egg template per theme that can be dispensed

  // The first template whose egg component has that theme, or none. Reads the templates'
  // prototypes; nothing is instantiated.
  std::optional<engine::Template> getEggById(EggType eggType) const;

  static EggModelData fromJson(const engine::Json& json) {
    EggModelData d;
    engine::read(json, "eggModels", d.eggModels);
    return d;
  }
};

}  // namespace game

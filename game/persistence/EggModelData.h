#pragma once
// The egg templates of the game (data asset naming them).
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "game/persistence/AssetFields.h"

namespace game {

struct EggModelData {
  std::vector<engine::Template> eggModels;  // one egg template per theme that can be dispensed

  static EggModelData fromJson(const engine::Json& json) {
    return {templateList(engine::member(json, "eggModels"))};
  }
};

}  // namespace game

#pragma once
// The hero templates of the game (data asset naming them).
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "game/persistence/AssetFields.h"

namespace game {

struct CharacterModelData {
  std::vector<engine::Template> characterModels;

  static CharacterModelData fromJson(const engine::Json& json) {
    return {templateList(engine::member(json, "characterModels"))};
  }
};

}  // namespace game

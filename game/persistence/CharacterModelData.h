#pragma once
// The hero templates of the game (data asset naming them).
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/Json.h"

namespace game {

struct CharacterModelData {
  std::vector<engine::Template> characterModels;

  static CharacterModelData fromJson(const engine::Json& json) {
    CharacterModelData d;
    engine::read(json, "characterModels", d.characterModels);
    return d;
  }
};

}  // namespace game

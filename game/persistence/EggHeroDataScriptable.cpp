/*
 * Reads one egg theme's record and draws its epic rate from the engine's random source. When the
 * JSON has no range member, the default range of 0 to 100 stays in force.
 */
#include "game/persistence/EggHeroDataScriptable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"

namespace game {

int EggHeroDataScriptable::randomEpicRate() const {
  std::int64_t low = std::min(rangeRateEpicHero.x, rangeRateEpicHero.y);
  std::int64_t high = std::max(rangeRateEpicHero.x, rangeRateEpicHero.y);
  std::int64_t draw = engine::Engine::current().random().range(0, 100000);
  // The width is at least 1, so the modulo cannot divide by zero. Range 30 to 20, draw 25: 20 + 25
  // % 11 = 23.
  return static_cast<int>(low + draw % (high - low + 1));
}

EggHeroDataScriptable EggHeroDataScriptable::fromJson(const engine::Json& json) {
  EggHeroDataScriptable d;
  engine::read(json, "eggType", d.eggType, "EggHeroDataScriptable");
  if (const engine::Json* range = engine::member(json, "rangeRateEpicHero")) {
    engine::read(*range, "x", d.rangeRateEpicHero.x);
    engine::read(*range, "y", d.rangeRateEpicHero.y);
  }
  engine::read(json, "heroNormalIds", d.heroNormalIds);
  engine::read(json, "heroEpicIds", d.heroEpicIds);
  return d;
}

}  // namespace game

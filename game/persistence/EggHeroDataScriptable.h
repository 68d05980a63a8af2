#pragma once
// One egg theme's heroes and the range of its eggs' epic rate (data asset).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "game/egg/EggType.h"

namespace game {

// A pair of 32-bit integers (both ends of a range).
struct RangeInt {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

struct EggHeroDataScriptable {
  EggType eggType = EggType::None;
  RangeInt rangeRateEpicHero{0, 100};  // both ends included
  std::vector<std::string> heroNormalIds;
  std::vector<std::string> heroEpicIds;

  // An integer from x to y, both included (one draw below 100,000 reduced modulo the
  // width); a range written the wrong way round is taken in order.
  int randomEpicRate() const;

  static EggHeroDataScriptable fromJson(const engine::Json& json);
};

}  // namespace game

#pragma once
// The egg theme, stored and sent by name. Zoos is the basic theme.
#include "engine/core/EnumInfo.h"

namespace game {

NAMED_ENUM(EggType, None, Dragon, SuperHero, Dinosaurs, Princess, Trans, Zoos, Halloween, Monster)

}  // namespace game

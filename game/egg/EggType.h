#pragma once
// The egg theme, stored and sent by name. Zoos is the basic theme.
#include "game/persistence/EnumInfo.h"

namespace game {

GAME_ENUM(EggType, None, Dragon, SuperHero, Dinosaurs, Princess, Trans, Zoos, Halloween, Monster)

}  // namespace game

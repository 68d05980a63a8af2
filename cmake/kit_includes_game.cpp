// Built by the test "build.kitDoesNotSeeTheGame" with the kit's include folders: a kit
// header is found, a game header is not.
#include "game/kit/core/OrvCommonConst.h"
#include "game/persistence/SaveGame.h"

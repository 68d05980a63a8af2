// End of a pass of the play controller: the finished hero and the next egg.
#include <cstdint>
#include <string>

#include "game/collection/DragPartController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"

namespace game {

bool DragPartController::rateDue(int n, int levelShowRate, int durationShowRate) {
  const std::int64_t since = std::int64_t{n} - levelShowRate;
  if (since < 0) return false;
  if (durationShowRate == 0) return since == 0;
  return since % durationShowRate == 0;
}

bool DragPartController::isRateDue() {
  SaveGame* save = SaveGame::instance->get();
  if (!save || save->checkKey(engine::enumName(StaticVar::keySaveGame::IsRateGame))) return false;
  return rateDue(getEggOpenCount(), remoteInt(KeyRemoteConfig::level_show_rate, 0),
                 remoteInt(KeyRemoteConfig::duration_show_rate, 0));
}

}  // namespace game

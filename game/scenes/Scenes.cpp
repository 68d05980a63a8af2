/*
 * Pairs each scene name with its builder; goToRunBattleMode() loads "RunBattle" by this same
 * string.
 */
#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"

namespace game {

void registerScenes(engine::SceneManager& scenes) {
  scenes.registerScene("LoadingScene", buildLoadingScene);
  scenes.registerScene("Gameplay", buildGameplay);
  scenes.registerScene("RunBattle", buildRunBattle);
}

}  // namespace game

#pragma once
// The game's scenes, built in code, and their registration by name. The program opens
// "LoadingScene".
namespace engine {
class SceneManager;
}

namespace game {

void buildLoadingScene();
void buildGameplay();
void buildRunBattle();
void registerScenes(engine::SceneManager& scenes);  // "LoadingScene", "Gameplay", "RunBattle"

}  // namespace game

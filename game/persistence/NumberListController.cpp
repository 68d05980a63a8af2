/*
 * Turns a random draw into a plain or weighted index: the pickers choose a draw and indexOfDraw()
 * maps it to a position. The component itself just registers one instance.
 */
#include "game/persistence/NumberListController.h"

#include <cstdint>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace game {

namespace {

// With weights 10, 0, 30 a draw of 9 gives index 0 and a draw of 10 gives index 2; the zero weight
// adds no room of its own.
int indexOfDraw(std::span<const int> weights, std::int64_t draw) {
  std::int64_t running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > draw) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

// The name must match the text start() passes to invoke().
void NumberListController::declareMethods(engine::MethodTable& t) {
  t.add("setRandomNumber", &NumberListController::setRandomNumber);
}

int NumberListController::getNumberRandom(int count) {
  if (count == 0) return 0;
  return engine::Engine::current().random().range(0, 100000) % count;
}

int NumberListController::getRandomNumber(std::span<const int> probabilityArray) {
  std::int64_t total = 0;
  for (int w : probabilityArray) total += w;
  std::int64_t draw = total == 0 ? 0 : engine::Engine::current().random().range(0, 100000) % total;
  return indexOfDraw(probabilityArray, draw);
}

// With weights 10, 20 and k = 100, draws 30 to 99 fall through to index 0.
int NumberListController::getRandomNumber(std::span<const int> probabilityArray, int k) {
  return indexOfDraw(probabilityArray, getNumberRandom(k));
}

void NumberListController::awake() {
  if (instance->valid()) {
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<NumberListController>(this);
}

void NumberListController::start() {
  if (engine::Engine::current().scenes().activeSceneName() != "Gameplay")
    invoke("setRandomNumber", 1.0f);
}

}  // namespace game

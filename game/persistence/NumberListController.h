#pragma once
// The random picks of the game: one integer below 100,000 from the engine's random
// source, reduced modulo the range (the small modulo bias is kept). The picks need no
// scene object; the component is the scene's registered instance.
#include <span>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"

namespace game {

class NumberListController : public engine::Component {
  ENGINE_TYPE_METHODS(NumberListController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<NumberListController>> instance;

  // Picks
  static int getNumberRandom(int count);  // 0 to count-1; 0 without a draw for 0
  // The first index whose running sum of weights exceeds the draw; 0 when none does
  // (empty, all zero). No draw when the weights add up to 0.
  static int getRandomNumber(std::span<const int> probabilityArray);
  static int getRandomNumber(std::span<const int> probabilityArray, int k);  // k as the total

  void setRandomNumber() {}  // scheduled outside the gameplay scene; does nothing

  // Hooks
  void awake() override;
  void start() override;
};

}  // namespace game

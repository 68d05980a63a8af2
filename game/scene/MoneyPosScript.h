#pragma once
// A currency counter: the labels the hub writes the coin and hint balances into.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class MoneyPosScript : public engine::Component {
  ENGINE_TYPE(MoneyPosScript, engine::Component)

 public:
  engine::Ref<engine::Transform> cashPos;       // its first child carries the coin label
  engine::Ref<engine::Transform> cubeBlockPos;  // its first child carries the hint label
};

}  // namespace game

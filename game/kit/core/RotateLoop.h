#pragma once
// A spinner: turns its own rectangle about its local z axis at a steady speed of game time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RotateLoop : public engine::Component {
  ENGINE_TYPE(RotateLoop, engine::Component)

 public:
  engine::Ref<engine::RectTransform> rectComponent;  // its own, taken when it starts
  float rotateSpeed = -200;                          // degrees per second; negative turns clockwise

  void start() override;
  void update() override;
};

}  // namespace game

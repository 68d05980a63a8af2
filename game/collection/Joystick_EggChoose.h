#pragma once
// The egg drag of the choice: an egg picked in the tray trails the pointer over the ground
// and settles in the choice circle once it is near the choice point; a release elsewhere
// drops it back into the tray.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/render/Camera.h"

namespace game {

class DragPartController;
class EggScript;

class Joystick_EggChoose : public engine::Component {
  ENGINE_TYPE(Joystick_EggChoose, engine::Component)

 public:
  static constexpr float kPickHalfSize = 0.2f;
  static constexpr float kCastUnits = 100.0f;
  static constexpr float kSettleDistance = 1.25f;  // in x and z from the choice point
  static constexpr float kTrail = 0.7f;            // share of the way per frame
  static constexpr float kDropBackSeconds = 0.2f;  // from 5 units on
  static constexpr float kDropBackFullUnits = 5.0f;

  // Fields
  bool isActiveDragEgg = false;
  engine::Ref<engine::Camera> cameraTouch;
  bool isHold = false;
  engine::Ref<DragPartController> dragPartController;
  engine::Ref<engine::Transform> pointEggChoose;
  engine::Ref<EggScript> eggDragCurrent;
  std::uint32_t layerMaskDrag = 0, layerMaskGround = 0;
  engine::Ref<engine::Transform> borderDragEgg_Z;

  // Operations
  void activeDrag(bool isActive, engine::Ref<engine::Transform> point,
                  engine::Ref<DragPartController> controller);
  void resetDrag();
  engine::Sequence moveChooseEgg(engine::Ref<EggScript> egg, engine::Ref<EggScript> chosen);
  static float dropBackSeconds(float distance);  // 0.2 s from 5 units on, shorter nearer

  // Hooks
  void update() override;
  void lateUpdate() override;

 private:
  engine::Vector3 pointerDirection() const;
};

}  // namespace game

#pragma once
// The part drag: picks a hero part under the pointer, carries it over the ground towards
// the pointer and snaps it once it is over the hero's merge area; a tap sends it straight
// to its attach point.
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

namespace game {

class DragPartController;
class PartDragScript;

class Joystick_DragPart : public engine::Component {
  ENGINE_TYPE_METHODS(Joystick_DragPart, engine::Component)

 public:
  static constexpr float kPickRadius = 0.2f;
  static constexpr float kGroundRadius = 0.05f;
  static constexpr float kCastUnits = 100.0f;
  static constexpr float kStepSeconds = 0.02f;  // a drag step's share of the speed
  static constexpr float kMinStepUnits = 0.05f;
  static constexpr float kGroundHalfWidth = 5.0f;  // ground points clamp to |x| <= 5, z <= 0

  // Fields
  engine::Ref<engine::Camera> cameraTouch;
  bool isHold = false;
  engine::Vector3 lastPosHold{0.0f};
  float maxDistanceOffset = 3;
  float speedMove = 1;
  float interpolates = 0.6f;
  engine::Ref<DragPartController> dragPartControllerCurrent;
  engine::Ref<PartDragScript> partDragScriptCurrent;
  bool isActiveDrag = false;
  std::uint32_t layerMaskDrag = 0, layerMaskInsideArea = 0, layerMaskAreaMerge = 0,
                layerMaskGround = 0;

  // Operations
  void activeDrag(bool isActive, engine::Ref<DragPartController> dragPartController);
  void resetDrag();
  PartDragScript* getPartDragScripts(engine::Vector3 origin, engine::Vector3 direction,
                                     float radius, float distance);
  std::pair<bool, engine::Vector3> getPointTouchInGround(engine::Vector3 origin,
                                                         engine::Vector3 direction, float radius,
                                                         float distance);
  bool isInsideArea(engine::Vector3 origin, engine::Vector3 direction, float radius,
                    float distance);
  bool isInsideAreaMerge(engine::Vector3 origin, engine::Vector3 direction, float radius,
                         float distance);
  engine::Sequence onStartTouchPart(engine::Ref<PartDragScript> part);
  engine::Sequence onEndTouchPart(engine::Ref<PartDragScript> part);
  bool isPickingUp() const { return pickUp_.has_value(); }

  // Hooks
  void update() override;      // the drag step
  void lateUpdate() override;  // the release

 private:
  engine::Vector3 pointerDirection() const;  // unit; zero without a camera
  engine::Vector3 cameraPosition() const;
  std::optional<engine::SequenceHandle> pickUp_;  // set from a pick until its pick-up ends held
  std::optional<engine::SequenceHandle> dropBack_;
};

}  // namespace game

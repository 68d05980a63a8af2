#pragma once
// Paints where a pointer transform's forward ray meets a surface, every frame while the
// pointer is held: through the sphere painter when there is one, else the decal painter.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"

namespace game {

class HitPointPaintFromCode : public engine::Component {
  ENGINE_TYPE(HitPointPaintFromCode, engine::Component)

 public:
  static constexpr float kRayLengthUnits = 100.0f;
  static constexpr std::uint32_t kAllButLayer2 = ~(1u << 2);

  // Fields
  bool isActiveHitPoint = false;
  engine::Ref<engine::Camera> cameraHit;  // optional; nothing reads it
  std::uint32_t layers = kAllButLayer2;
  engine::Ref<engine::Transform> targetPointPaint;  // its forward axis is the paint ray
  engine::Ref<engine::SpherePainter> spherePainter;
  engine::Ref<engine::DecalPainter> decalPainter;
  bool preview = false;
  std::int32_t priority = 0;
  float pressure = 1;
  std::int32_t seed = 0;

  std::uint32_t Layers() const { return layers; }
  void Layers(std::uint32_t mask) { layers = mask; }

  // Operations
  void checkHitPoint();

  // Hooks
  void lateUpdate() override { checkHitPoint(); }
};

}  // namespace game

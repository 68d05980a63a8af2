#pragma once
// The sticker stage's paint adapter: casts the sticker's ray at the hero and asks the
// decal painter for a preview or a paste where it hits.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/paint/DecalPainter.h"
#include "engine/render/Camera.h"

namespace game {

class HitPointSticker : public engine::Component {
  ENGINE_TYPE(HitPointSticker, engine::Component)

 public:
  static constexpr float kRayLengthUnits = 200.0f;
  static constexpr std::uint32_t kAllButLayer2 = ~(1u << 2);

  // Fields
  bool isActiveHitDecal = false;          // painting allowed
  engine::Ref<engine::Camera> cameraHit;  // optional; nothing reads it
  std::uint32_t layers = kAllButLayer2;
  engine::Ref<engine::DecalPainter> decalPainter;
  bool preview = false;  // the preview flag of previews
  std::int32_t priority = 0;
  float pressure = 1;
  std::int32_t seed = 0;
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the last paint orientation

  std::uint32_t Layers() const { return layers; }
  void Layers(std::uint32_t mask) { layers = mask; }

  // Operations: true when a decal was requested.
  bool previewDecal(const engine::Vector3& origin, const engine::Vector3& direction);
  bool checkPaintDecal(const engine::Vector3& origin, const engine::Vector3& direction);

 private:
  bool requestDecal(const engine::Vector3& origin, const engine::Vector3& direction, bool paste);
};

}  // namespace game

/*
 * Turns the target transform's forward ray into one paint request per call, using the brush
 * settings stored in the fields.
 */
#include "game/collection/HitPointPaintFromCode.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"

namespace game {

void HitPointPaintFromCode::checkHitPoint() {
  if (!isActiveHitPoint || !targetPointPaint) return;
  auto hit = engine::physics::raycast({targetPointPaint->position(), targetPointPaint->forward()},
                                      kRayLengthUnits, layers);
  // A hit without a held pointer paints nothing.
  if (!hit || !engine::Engine::current().input().pointerHeld()) return;
  const engine::Quaternion rotation = engine::lookRotation(-hit->normal);  // into the surface
  // With both painters set only the sphere paints; with neither the hit is dropped.
  if (engine::SpherePainter* sphere = spherePainter.get())
    sphere->handleHitPoint(preview, priority, pressure, seed, hit->point, rotation);
  else if (engine::DecalPainter* decal = decalPainter.get())
    decal->handleHitPoint(preview, priority, pressure, seed, hit->point, rotation);
}

}  // namespace game

/*
 * Serves preview and paste through one shared request, which differs only in the preview flag and
 * the merge effect.
 */
#include "game/collection/HitPointSticker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/components/PoolingScript.h"

namespace game {

bool HitPointSticker::previewDecal(const engine::Vector3& origin,
                                   const engine::Vector3& direction) {
  return requestDecal(origin, direction, false);
}

bool HitPointSticker::checkPaintDecal(const engine::Vector3& origin,
                                      const engine::Vector3& direction) {
  return requestDecal(origin, direction, true);
}

bool HitPointSticker::requestDecal(const engine::Vector3& origin, const engine::Vector3& direction,
                                   bool paste) {
  if (!isActiveHitDecal) return false;
  auto hit = engine::physics::raycast({origin, direction}, kRayLengthUnits, layers);
  if (!hit) return false;
  // Kept in the field, so it changes on each hit even when no painter is set; a miss leaves the
  // previous value.
  rotation = engine::lookRotation(-hit->normal);  // looking into the surface
  engine::DecalPainter* painter = decalPainter.get();
  if (!painter) return false;
  // A paste forces the flag to false, whatever the preview field holds.
  painter->handleHitPoint(paste ? false : preview, priority, pressure, seed, hit->point, rotation);
  if (paste) {
    PoolingController* pools = PoolingController::instance->get();
    PoolingScript* pool = pools ? pools->effectMerge.get() : nullptr;
    // The effect is optional: without a controller, pool or free object the decal is still
    // requested and the result stays true.
    if (engine::SceneObject* effect = pool ? pool->getPoolObject() : nullptr) {
      effect->transform().setPosition(hit->point);
      effect->setActive(true);
    }
  }
  return true;
}

}  // namespace game

/*
 * Picks the ad's sibling index from the content's own active flag; a negative target falls through
 * to the end index, even with active content.
 */
#include "game/monetisation/NativeAdsElementChecking.h"

#include "engine/core/SceneObject.h"

namespace game {

void NativeAdsElementChecking::update() {
  engine::Transform* ad = nativeAdsTransform.get();
  engine::Transform* content = contentNativeTransform.get();
  if (!ad || !content) return;
  if (content->gameObject().activeSelf() && transformIndexTarget >= 0)
    ad->setSiblingIndex(transformIndexTarget);
  else if (transformIndexEnd >= 0)
    ad->setSiblingIndex(transformIndexEnd);
}

}  // namespace game

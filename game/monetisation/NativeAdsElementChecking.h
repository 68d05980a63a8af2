#pragma once
// Keeps a native ad's place in a layout: every frame the ad moves to one sibling index
// while its content is shown and to another when it is not.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class NativeAdsElementChecking : public engine::Component {
  ENGINE_TYPE(NativeAdsElementChecking, engine::Component)

 public:
  // Fields; -1 leaves the ad where it is. Without both transforms nothing moves.
  int transformIndexTarget = -1;  // while the content object is active itself
  int transformIndexEnd = -1;     // otherwise
  engine::Ref<engine::Transform> nativeAdsTransform;
  engine::Ref<engine::Transform> contentNativeTransform;

  void setupIndex(int target, int end) {
    transformIndexTarget = target;
    transformIndexEnd = end;
  }

  // Hooks
  void update() override;
};

}  // namespace game

#pragma once
// The 2D skeletal animation drawn on a canvas: the same animation state, skins and
// pose as SkeletonAnimation, as its own component type for the scenes that use it.
#include "engine/anim/SkeletonAnimation.h"

namespace engine {

class SkeletonGraphic : public SkeletonAnimation {
  ENGINE_TYPE(SkeletonGraphic, SkeletonAnimation)
};

}  // namespace engine

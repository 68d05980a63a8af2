#pragma once
// The 2D skeletal animation drawn on a canvas: the same animation state, skins and
// pose as SkeletonAnimation, as its own component type for the scenes that use it.
// With no skeletal mesh to draw, the canvas draws its bounds (its rect transform's
// rectangle) in its colour.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Color.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class SkeletonGraphic : public SkeletonAnimation, public CanvasElement {
  ENGINE_TYPE(SkeletonGraphic, SkeletonAnimation)

 public:
  Color color = Color::white();

  void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const override;
};

}  // namespace engine

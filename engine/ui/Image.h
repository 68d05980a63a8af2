#pragma once
// Image: a sprite drawn in a rectangle, tinted by its colour (no sprite: the colour
// alone).
//   Simple   the sprite's rect stretched over the rectangle
//   Sliced   its border kept at its size in canvas units, the middle stretched (borders
//            wider than the rectangle shrink in proportion)
//   Tiled    its border as sliced, the middle repeated at its size from the bottom-left
//   Filled   only the fillAmount share: Horizontal (origin 0 left, 1 right), Vertical
//            (0 bottom, 1 top), or a sweep round a corner (Radial90: 0 bottom-left, 1
//            top-left, 2 top-right, 3 bottom-right), an edge's middle (Radial180: 0
//            bottom, 1 left, 2 top, 3 right) or the centre (Radial360: 0 bottom, 1 right,
//            2 top, 3 left), clockwise or not
// preserveAspect (simple and filled) shrinks the drawn rectangle to the sprite's
// aspect, placed by the pivot.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  ENGINE_TYPE(Image, Graphic)

 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  // Fields.
  Ref<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;  // which edge or corner the fill starts from
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }  // 1 at first
  void setFillAmount(float amount);                 // clamped to [0, 1]; NaN is ignored

  // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's
  // reference pixels per unit (100 each when absent).
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's pixels in canvas units (anchors joined at
  // anchorMin); nothing without a sprite.
  void setNativeSize();

  void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine

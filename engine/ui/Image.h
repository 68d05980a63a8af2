#pragma once
// Image: a sprite drawn in a rectangle, tinted by its colour; a filled image shows
// only the fillAmount share of it.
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

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine

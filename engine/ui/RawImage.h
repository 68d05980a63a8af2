#pragma once
// RawImage: a texture (or a part of it) drawn in a rectangle, tinted by its colour; the
// texture repeats outside [0, 1] of the uv rectangle; no texture draws the colour alone.
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  ENGINE_TYPE(RawImage, Graphic)

 public:
  Ref<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the part shown, in fractions of the texture

  // Sizes the rectangle to the shown part's pixels, rounded (anchors joined at
  // anchorMin); nothing without a texture.
  void setNativeSize();

  void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const override;
};

}  // namespace engine

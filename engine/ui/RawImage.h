#pragma once
// RawImage: a texture (or a part of it) drawn in a rectangle, tinted by its colour.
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
};

}  // namespace engine

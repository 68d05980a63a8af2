#pragma once
// Sprite: a rectangle of a texture drawn as a quad of rect / pixelsPerUnit world units,
// placed by its pivot. Made by create() or load(); owned by the engine (RenderSystem.h).
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Object {
 public:
  std::string_view typeName() const override { return "Sprite"; }

  // `rect` in texture pixels, `pivot` as a fraction of it ((0.5, 0.5) is the centre).
  // None (console) without a texture, with a rect outside it, or pixelsPerUnit <= 0.
  // `border`: pixels kept unscaled when the sprite is drawn sliced (left, bottom,
  // right, top); negative sides count as 0.
  static Ref<Sprite> create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                            float pixelsPerUnit = 100.0f, const Vector4& border = Vector4(0.0f));
  // The PNG image at a resource path (".png" added when the path has no extension),
  // whole, pivot at the centre, 100 pixels per unit; one sprite per path. None (console)
  // when refused, absent or not an image.
  static Ref<Sprite> load(std::string_view path);

  Ref<Texture2D> texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  const Vector2& pivot() const { return pivot_; }  // fraction of the rect
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& border() const { return border_; }  // left, bottom, right, top (pixels)
  // The rect as drawn: clipped to the texture, which may have shrunk since (one
  // warning per sprite); empty without a texture.
  Rect drawnRect() const;
  Bounds bounds() const;  // local, in world units, around the pivot at the origin

 private:
  friend class RenderSystem;
  Sprite(Ref<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit);

  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_{0.0f};
  mutable bool warnedClip_ = false;
};

}  // namespace engine

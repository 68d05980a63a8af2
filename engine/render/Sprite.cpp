/*
 * Creates sprites as checked rectangles of a texture and works out what part of the texture to
 * draw and how large the sprite is in units. create() checks the rectangle against the texture's
 * declared size, while drawnRect() checks again against the pixels present when drawing, as the
 * two can differ. Sprites are owned by the current engine's RenderSystem.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Sprite::Sprite(Ref<Texture2D> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

Ref<Sprite> Sprite::create(const Ref<Texture2D>& texture, const Rect& rect, const Vector2& pivot,
                           float pixelsPerUnit, const Vector4& border) {
  if (!texture) {
    console::error("Sprite.create: no texture");
    return {};
  }
  const bool inside = rect.width > 0 && rect.height > 0 && rect.x >= 0 && rect.y >= 0 &&
                      rect.xMax() <= static_cast<float>(texture->width()) &&
                      rect.yMax() <= static_cast<float>(texture->height());
  // Written as a negated comparison so that a NaN pixels per unit is refused too; bounds() divides
  // by this value.
  if (!inside || !(pixelsPerUnit > 0)) {
    console::error("Sprite.create: the rectangle must lie inside the texture '" + texture->name() +
                   "' and pixels per unit must be above 0");
    return {};
  }
  auto& s =
      Engine::current().service<RenderSystem>().make<Sprite>(texture, rect, pivot, pixelsPerUnit);
  s.setName(texture->name());
  // Negative or NaN border widths become 0.
  for (int i = 0; i < 4; ++i) s.border_[i] = border[i] > 0 ? border[i] : 0.0f;
  return Ref<Sprite>(s);
}

Ref<Sprite> Sprite::load(std::string_view path) {
  return Engine::current().service<RenderSystem>().loadSprite(path);
}

// An empty rectangle means there is nothing to draw: the texture was released or has no pixels
// yet. Otherwise the part inside the pixels is returned, with one warning per sprite when that
// differs from the full rectangle.
Rect Sprite::drawnRect() const {
  const Texture2D* t = texture_.get();
  if (!t) return {};
  const float w = static_cast<float>(t->drawnPixels().width()),
              h = static_cast<float>(t->drawnPixels().height());
  if (w == 0 || h == 0) return {};  // not uploaded yet
  const Rect clipped =
      Rect::minMax(std::clamp(rect_.xMin(), 0.0f, w), std::clamp(rect_.yMin(), 0.0f, h),
                   std::clamp(rect_.xMax(), 0.0f, w), std::clamp(rect_.yMax(), 0.0f, h));
  if (clipped != rect_ && !warnedClip_) {
    warnedClip_ = true;
    console::warning("Sprite '" + name() +
                     "': its rectangle reaches outside its texture; drawn clipped");
  }
  return clipped;
}

Bounds Sprite::bounds() const {
  // A 100 x 50 rectangle at 100 pixels per unit is 1 x 0.5 units; with pivot (0.5, 0) the box runs
  // from (-0.5, 0) to (0.5, 0.5). It uses the full rectangle, even when drawing is clipped.
  const Vector2 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_);
  const Vector2 lo = -pivot_ * size;
  return Bounds::minMax({lo.x, lo.y, 0.0f}, {lo.x + size.x, lo.y + size.y, 0.0f});
}

}  // namespace engine

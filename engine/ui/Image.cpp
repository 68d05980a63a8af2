#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::setFillAmount(float amount) {
  if (std::isnan(amount)) return;
  fillAmount_ = amount < 0 ? 0.0f : amount > 1 ? 1.0f : amount;
}

float Image::pixelsPerUnit() const {
  float spritePixels = sprite ? sprite->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return reference > 0 ? spritePixels / reference : spritePixels / 100.0f;
}

void Image::setNativeSize() {
  RectTransform* rt = rectTransform();
  Sprite* s = sprite.get();
  if (!rt || !s) return;
  float ppu = pixelsPerUnit();
  rt->setAnchorMax(rt->anchorMin());
  rt->setSizeDelta(Vector2(s->rect().width, s->rect().height) / ppu);
}

}  // namespace engine

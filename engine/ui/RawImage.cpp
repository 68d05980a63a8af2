/*
 * Draws a texture part as a single tinted quad and can size the rectangle to it. The fractions in
 * uvRect are turned into texels at draw time, from the size of the drawn pixel buffer.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::setNativeSize() {
  RectTransform* rt = rectTransform();
  Texture* t = texture.get();
  if (!rt || !t) return;
  rt->setAnchorMax(rt->anchorMin());
  // With the anchors joined, the size delta is the size itself; 256 pixels at a uv width of 0.3
  // give 76.8, rounded to 77.
  rt->setSizeDelta({std::nearbyint(static_cast<float>(t->width()) * uvRect.width),
                    std::nearbyint(static_cast<float>(t->height()) * uvRect.height)});
}

void RawImage::drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const {
  const Rect r = rt.rect();
  if (!(r.width > 0 && r.height > 0)) return;
  CanvasSource source;
  if (const Texture* t = texture.get()) {
    const PixelBuffer& pixels = t->drawnPixels();
    if (pixels.width() > 0 && pixels.height() > 0) {
      const float w = static_cast<float>(pixels.width()), h = static_cast<float>(pixels.height());
      source.pixels = &pixels;
      source.rect = {uvRect.x * w, uvRect.y * h, uvRect.width * w, uvRect.height * h};
      source.repeat = true;
    }
  }
  painter.quad(r.position(), r.position() + r.size(), source, color);
}

}  // namespace engine

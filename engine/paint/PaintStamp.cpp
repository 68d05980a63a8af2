#include "engine/paint/PaintStamp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBuffer.h"

namespace engine {

namespace {

// The pixel columns (or rows) whose centres can fall in [lo, hi], clamped to [0, size).
void pixelSpan(double lo, double hi, int size, int& first, int& last) {
  first = static_cast<int>(std::clamp(std::floor(lo), 0.0, static_cast<double>(size)));
  last = static_cast<int>(std::clamp(std::ceil(hi), -1.0, static_cast<double>(size - 1)));
}

}  // namespace

void drawStamp(PixelBuffer& into, const PaintStamp& stamp, const StampPlacement& placement) {
  const int w = into.width(), h = into.height();
  const double cu = static_cast<double>(placement.center.x) * w;
  const double cv = static_cast<double>(placement.center.y) * h;
  double hu = static_cast<double>(placement.halfSize.x) * w;
  double hv = static_cast<double>(placement.halfSize.y) * h;
  const PixelBuffer* picture = nullptr;
  if (stamp.shape == StampShape::Decal) {
    if (!stamp.decal) return;
    picture = &stamp.decal->drawnPixels();
    const int dw = picture->width(), dh = picture->height();
    if (dw < 1 || dh < 1) return;
    // The longer side spans the radius; the other keeps the picture's proportions.
    if (dw >= dh)
      hv *= static_cast<double>(dh) / dw;
    else
      hu *= static_cast<double>(dw) / dh;
  }
  if (!(hu > 0.0) || !(hv > 0.0)) return;
  const float opacity = std::clamp(stamp.opacity, 0.0f, 1.0f);

  int x0, x1, y0, y1;
  pixelSpan(cu - hu, cu + hu, w, x0, x1);
  pixelSpan(cv - hv, cv + hv, h, y0, y1);
  for (int y = y0; y <= y1; ++y) {
    const double py = y + 0.5;
    for (int x = x0; x <= x1; ++x) {
      const double px = x + 0.5;
      Color c = stamp.color;
      if (picture) {
        const double s = (px - (cu - hu)) / (2.0 * hu);
        const double t = (py - (cv - hv)) / (2.0 * hv);
        if (s < 0.0 || s >= 1.0 || t < 0.0 || t >= 1.0) continue;
        const int sx = std::min(static_cast<int>(s * picture->width()), picture->width() - 1);
        const int sy = std::min(static_cast<int>(t * picture->height()), picture->height() - 1);
        c = picture->get(sx, sy) * stamp.color;
      } else {
        const double du = (px - cu) / hu, dv = (py - cv) / hv;
        if (du * du + dv * dv > 1.0) continue;
      }
      c.a *= opacity;
      into.blend(x, y, c);
    }
  }
}

}  // namespace engine

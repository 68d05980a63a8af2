#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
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

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kMaxTiles = 4096;  // per region; beyond it tiles grow

Vector2 direction(float angle) {
  return {std::cos(angle), std::sin(angle)};
}

// The rectangle shrunk to the sprite's aspect, placed by the pivot.
Rect keepAspect(const Rect& r, const Sprite& s, Vector2 pivot) {
  const float spriteAspect = s.rect().width / s.rect().height;
  if (!(spriteAspect > 0) || !std::isfinite(spriteAspect)) return r;
  Rect out = r;
  if (r.width / r.height > spriteAspect) {
    out.width = r.height * spriteAspect;
    out.x += (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / spriteAspect;
    out.y += (r.height - out.height) * pivot.y;
  }
  return out;
}

// [lo, hi] of the rectangle repeated in tiles of `tile` local units, each showing the
// texels [uvLo, uvHi] (cut where the region ends).
void tileRegion(CanvasPainter& p, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, Vector2 tile,
                CanvasSource source, const Color& tint) {
  const Vector2 size = hi - lo;
  if (!(size.x > 0 && size.y > 0)) return;
  for (int a = 0; a < 2; ++a) {
    if (!(tile[a] > 0) || !std::isfinite(tile[a]) || size[a] / tile[a] > kMaxTiles)
      tile[a] = std::max(size[a], size[a] / kMaxTiles);
  }
  for (float y = lo.y; y < hi.y; y += tile.y) {
    const float y1 = std::min(y + tile.y, hi.y), fy = (y1 - y) / tile.y;
    for (float x = lo.x; x < hi.x; x += tile.x) {
      const float x1 = std::min(x + tile.x, hi.x), fx = (x1 - x) / tile.x;
      source.rect = {uvLo.x, uvLo.y, (uvHi.x - uvLo.x) * fx, (uvHi.y - uvLo.y) * fy};
      p.quad({x, y}, {x1, y1}, source, tint);
    }
  }
}

// The sweep of a radial fill, in the normalised frame of the drawn rectangle.
RadialMask radialMask(Image::FillMethod method, int origin, bool clockwise, float amount,
                      const Rect& r) {
  RadialMask m;
  m.lo = r.position();
  m.hi = r.position() + r.size();
  float low = 0, span = 2 * kPi;  // the sweep's counter-clockwise start, and its full angle
  origin &= 3;
  switch (method) {
    case Image::FillMethod::Radial90: {
      const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      m.centre = corners[origin];
      const float lows[4] = {0, -kPi / 2, kPi, kPi / 2};  // toward the rectangle
      low = lows[origin];
      span = kPi / 2;
      break;
    }
    case Image::FillMethod::Radial180: {
      const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      m.centre = edges[origin];
      // The halves on either side of the centre are swept as squares.
      m.scale = origin % 2 == 0 ? Vector2(2, 1) : Vector2(1, 2);
      const float lows[4] = {0, -kPi / 2, kPi, kPi / 2};
      low = lows[origin];
      span = kPi;
      break;
    }
    default: {
      m.centre = {0.5f, 0.5f};
      const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
      low = starts[origin];
      span = 2 * kPi;
      break;
    }
  }
  const float sweep = amount * span;
  // Clockwise sweeps start from the other end (a full turn: the same start).
  const float from = clockwise ? (span < 2 * kPi ? low + span - sweep : low - sweep) : low;
  m.from = direction(from);
  m.to = direction(from + sweep);
  m.wide = sweep > kPi;
  return m;
}

}  // namespace

void Image::drawOnCanvas(CanvasPainter& p, const RectTransform& rt) const {
  const Rect r = rt.rect();
  if (!(r.width > 0 && r.height > 0)) return;
  const Sprite* s = sprite.get();
  CanvasSource source;
  Rect texels;
  if (s) {
    texels = s->drawnRect();
    if (!(texels.width > 0 && texels.height > 0) || !s->texture()) return;
    source.pixels = &s->texture()->drawnPixels();
    source.rect = texels;
  }
  const Vector2 pivot = rt.pivot();
  const bool aspect = preserveAspect && s && (type == Type::Simple || type == Type::Filled);
  const Rect drawn = aspect ? keepAspect(r, *s, pivot) : r;
  const Vector2 lo = drawn.position(), hi = drawn.position() + drawn.size();

  if (type == Type::Filled) {
    const float f = fillAmount_;
    if (!(f > 0)) return;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
      const int a = fillMethod == FillMethod::Horizontal ? 0 : 1;
      Vector2 qlo = lo, qhi = hi;
      Rect t = source.rect;
      const float cut = (hi[a] - lo[a]) * (1 - f);
      const float tcut = (a == 0 ? t.width : t.height) * (1 - f);
      if ((fillOrigin & 1) == 0) {  // from the left / bottom
        qhi[a] -= cut;
        (a == 0 ? t.width : t.height) -= tcut;
      } else {
        qlo[a] += cut;
        (a == 0 ? t.x : t.y) += tcut;
        (a == 0 ? t.width : t.height) -= tcut;
      }
      source.rect = t;
      p.quad(qlo, qhi, source, color);
      return;
    }
    if (f >= 1) {
      p.quad(lo, hi, source, color);
      return;
    }
    const RadialMask mask = radialMask(fillMethod, fillOrigin, fillClockwise, f, drawn);
    p.quad(lo, hi, source, color, &mask);
    return;
  }

  const Vector4 border = s ? s->border() : Vector4(0.0f);
  const bool bordered = border != Vector4(0.0f);
  if (!s || type == Type::Simple || (type == Type::Sliced && !bordered)) {
    p.quad(lo, hi, source, color);
    return;
  }
  // Sliced and tiled: columns and rows of the border, in local units and in texels.
  const float ppu = pixelsPerUnit();
  Vector2 b0 = Vector2(border.x, border.y) / ppu, b1 = Vector2(border.z, border.w) / ppu;
  for (int a = 0; a < 2; ++a) {
    const float both = b0[a] + b1[a];
    if (both > r.size()[a] && both > 0) {
      b0[a] *= r.size()[a] / both;
      b1[a] *= r.size()[a] / both;
    }
  }
  const float xs[4] = {r.xMin(), r.xMin() + b0.x, r.xMax() - b1.x, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + b0.y, r.yMax() - b1.y, r.yMax()};
  const float us[4] = {texels.xMin(), std::min(texels.xMin() + border.x, texels.xMax()),
                       std::max(texels.xMax() - border.z, texels.xMin()), texels.xMax()};
  const float vs[4] = {texels.yMin(), std::min(texels.yMin() + border.y, texels.yMax()),
                       std::max(texels.yMax() - border.w, texels.yMin()), texels.yMax()};
  // Tiles of the middle texels, at the sprite's size.
  const Vector2 tile((us[2] - us[1]) / ppu, (vs[2] - vs[1]) / ppu);
  const float inf = std::numeric_limits<float>::infinity();
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 3; ++i) {
      const Vector2 qlo(xs[i], ys[j]), qhi(xs[i + 1], ys[j + 1]);
      if (type == Type::Tiled) {
        // Borders stay whole across their width; they repeat along their length.
        const Vector2 t(i == 1 ? tile.x : inf, j == 1 ? tile.y : inf);
        tileRegion(p, qlo, qhi, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, t, source, color);
        continue;
      }
      source.rect = Rect::minMax(us[i], vs[j], us[i + 1], vs[j + 1]);
      p.quad(qlo, qhi, source, color);
    }
  }
}

}  // namespace engine

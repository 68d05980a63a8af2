#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

enum Kind { kSolid, kBytes, kFloats, kCoverage };

// round(a * b / 255) for bytes.
[[gnu::always_inline]] inline int mul255(int a, int b) {
  const int x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

[[gnu::always_inline]] inline void blendOver(Color32& d, const Color32& s) {
  if (s.a == 255) {
    d = s;
    return;
  }
  if (s.a == 0) return;
  const int k = 255 - s.a;
  d = {static_cast<std::uint8_t>(mul255(s.r, s.a) + mul255(d.r, k)),
       static_cast<std::uint8_t>(mul255(s.g, s.a) + mul255(d.g, k)),
       static_cast<std::uint8_t>(mul255(s.b, s.a) + mul255(d.b, k)),
       static_cast<std::uint8_t>(s.a + mul255(d.a, k))};
}

float cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

int pixelIndex(float v) {
  if (!(v > -1e8f)) return std::numeric_limits<int>::min() / 2;
  if (!(v < 1e8f)) return std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::ceil(v));
}

// Index of a texel coordinate, wrapped round or held to [lo, hi).
[[gnu::always_inline]] inline int texelIndex(float t, int lo, int hi, int size, bool repeat) {
  int i = static_cast<int>(std::floor(t));
  if (repeat) {
    i %= size;
    return i < 0 ? i + size : i;
  }
  return std::clamp(i, lo, hi - 1);
}

}  // namespace

PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

CanvasPainter::CanvasPainter(PixelBuffer& target, const CameraView* view)
    : clip{0, 0, target.width(), target.height()}, target_(target), view_(view) {}

bool CanvasPainter::place(const RectTransform& rt) {
  const Matrix4x4 m = rt.localToWorld();
  const Vector3 m0(m[0]), m1(m[1]), m3(m[3]);
  projective_ = false;
  if (!view_) {
    const float h[3][3] = {{m0.x, m1.x, m3.x}, {m0.y, m1.y, m3.y}, {0, 0, 1}};
    std::copy(&h[0][0], &h[0][0] + 9, &h_[0][0]);
    depth_ = Vector3(0.0f);
  } else {
    const CameraView& v = *view_;
    const Vector3 c0 = Vector3(v.worldToCamera * Vector4(m0, 0.0f));
    const Vector3 c1 = Vector3(v.worldToCamera * Vector4(m1, 0.0f));
    const Vector3 c3 = Vector3(v.worldToCamera * Vector4(m3, 1.0f));
    depth_ = {c0.z, c1.z, c3.z};
    const float hw = 0.5f * static_cast<float>(v.width), hh = 0.5f * static_cast<float>(v.height);
    if (v.orthographic) {
      const float kx = hw / (v.halfHeight * v.aspect), ky = hh / v.halfHeight;
      const float h[3][3] = {{c0.x * kx, c1.x * kx, c3.x * kx + hw},
                             {c0.y * ky, c1.y * ky, c3.y * ky + hh},
                             {0, 0, 1}};
      std::copy(&h[0][0], &h[0][0] + 9, &h_[0][0]);
    } else {
      projective_ = true;
      const float kx = hw / (v.tanHalfFov * v.aspect), ky = hh / v.tanHalfFov;
      const float h[3][3] = {{c0.x * kx + c0.z * hw, c1.x * kx + c1.z * hw, c3.x * kx + c3.z * hw},
                             {c0.y * ky + c0.z * hh, c1.y * ky + c1.z * hh, c3.y * ky + c3.z * hh},
                             {c0.z, c1.z, c3.z}};
      std::copy(&h[0][0], &h[0][0] + 9, &h_[0][0]);
    }
  }
  // glm is column-major: element [c][r].
  glm::mat3 hm;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) hm[c][r] = h_[r][c];
  const float det = glm::determinant(hm);
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
  const glm::mat3 gm = glm::inverse(hm);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) g_[r][c] = gm[c][r];
  placedCentre_ = rt.rect().center();
  return true;
}

float CanvasPainter::pixelsPerUnit() const {
  // The square root of the area a local unit square covers on screen, at the centre.
  const float x = placedCentre_.x, y = placedCentre_.y;
  const float X = h_[0][0] * x + h_[0][1] * y + h_[0][2];
  const float Y = h_[1][0] * x + h_[1][1] * y + h_[1][2];
  const float W = h_[2][0] * x + h_[2][1] * y + h_[2][2];
  if (!(std::fabs(W) > 1e-12f)) return 0.0f;
  const float w2 = W * W;
  const float xx = (h_[0][0] * W - X * h_[2][0]) / w2, xy = (h_[0][1] * W - X * h_[2][1]) / w2;
  const float yx = (h_[1][0] * W - Y * h_[2][0]) / w2, yy = (h_[1][1] * W - Y * h_[2][1]) / w2;
  const float area = std::fabs(xx * yy - xy * yx);
  return std::isfinite(area) ? std::sqrt(area) : 0.0f;
}

PixelRect CanvasPainter::screenBox(const RectTransform& rt) {
  if (!place(rt)) return {};
  const Rect r = rt.rect();
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const Vector2 p : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
                          Vector2(r.xMin(), r.yMax()), Vector2(r.xMax(), r.yMax())}) {
    const float w = h_[2][0] * p.x + h_[2][1] * p.y + h_[2][2];
    if (!(w > 1e-12f)) return {0, 0, target_.width(), target_.height()};  // behind: no clip
    const float sx = (h_[0][0] * p.x + h_[0][1] * p.y + h_[0][2]) / w;
    const float sy = (h_[1][0] * p.x + h_[1][1] * p.y + h_[1][2]) / w;
    minX = std::min(minX, sx), maxX = std::max(maxX, sx);
    minY = std::min(minY, sy), maxY = std::max(maxY, sy);
  }
  return {pixelIndex(minX - 0.5f), pixelIndex(minY - 0.5f), pixelIndex(maxX - 0.5f),
          pixelIndex(maxY - 0.5f)};
}

void CanvasPainter::setEffect(Vector2 offset, const Color& color, bool useShapeAlpha) {
  effect_ = true;
  effectOffset_ = offset;
  effectColor_ = color;
  effectUsesAlpha_ = useShapeAlpha;
}

void CanvasPainter::quad(Vector2 lo, Vector2 hi, const CanvasSource& source, const Color& tint,
                         const RadialMask* mask) {
  Color c = tint;
  if (effect_) {
    lo += effectOffset_;
    hi += effectOffset_;
    c = {effectColor_.r, effectColor_.g, effectColor_.b,
         effectColor_.a * (effectUsesAlpha_ ? tint.a : 1.0f)};
  }
  c.a *= alpha;
  if (!(hi.x > lo.x && hi.y > lo.y) || !(c.a > 0.0f)) return;
  if (source.pixels && (source.pixels->width() == 0 || source.pixels->height() == 0)) return;
  if (source.coverage && (source.coverageWidth <= 0 || source.coverageHeight <= 0)) return;

  // Corners on screen, and in front of the camera.
  float minY = std::numeric_limits<float>::max(), maxY = -minY;
  int behind = 0, beyond = 0;
  for (const Vector2 p : {lo, hi, Vector2(lo.x, hi.y), Vector2(hi.x, lo.y)}) {
    if (view_) {
      const float z = depth_.x * p.x + depth_.y * p.y + depth_.z;
      if (z < view_->nearClip) ++behind;
      if (z > view_->farClip) ++beyond;
    }
    const float w = h_[2][0] * p.x + h_[2][1] * p.y + h_[2][2];
    const float sy = (h_[1][0] * p.x + h_[1][1] * p.y + h_[1][2]) / w;
    minY = std::min(minY, sy), maxY = std::max(maxY, sy);
  }
  if (behind == 4 || beyond == 4 || (projective_ && behind > 0)) return;
  const int y0 = std::max(clip.y0, pixelIndex(minY - 0.5f));
  const int y1 = std::min(clip.y1, pixelIndex(maxY - 0.5f));
  if (y0 >= y1) return;

  const Color32 t = detail::quantise(c);
  const int kind = source.coverage                               ? kCoverage
                   : !source.pixels                              ? kSolid
                   : source.pixels->depth() == PixelDepth::Bits8 ? kBytes
                                                                 : kFloats;
  auto run = [&]<bool P, bool M>() {
    switch (kind) {
      case kSolid:
        return fill<P, M, kSolid>(lo, hi, source, t, mask, y0, y1);
      case kBytes:
        return fill<P, M, kBytes>(lo, hi, source, t, mask, y0, y1);
      case kFloats:
        return fill<P, M, kFloats>(lo, hi, source, t, mask, y0, y1);
      default:
        return fill<P, M, kCoverage>(lo, hi, source, t, mask, y0, y1);
    }
  };
  if (projective_)
    mask ? run.operator()<true, true>() : run.operator()<true, false>();
  else
    mask ? run.operator()<false, true>() : run.operator()<false, false>();
}

template <bool Projective, bool Masked, int K>
void CanvasPainter::fill(const Vector2& lo, const Vector2& hi, const CanvasSource& s, Color32 tint,
                         const RadialMask* mask, int y0, int y1) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  const float invW = 1.0f / (hi.x - lo.x), invH = 1.0f / (hi.y - lo.y);
  int texW = 1, texH = 1;
  if constexpr (K == kBytes || K == kFloats) texW = s.pixels->width(), texH = s.pixels->height();
  if constexpr (K == kCoverage) texW = s.coverageWidth, texH = s.coverageHeight;
  // Texels of the rect: [tx0, tx1) x [ty0, ty1), inside the image.
  const int tx0 = std::clamp(static_cast<int>(std::floor(s.rect.xMin())), 0, texW - 1);
  const int ty0 = std::clamp(static_cast<int>(std::floor(s.rect.yMin())), 0, texH - 1);
  const int tx1 = std::clamp(static_cast<int>(std::ceil(s.rect.xMax())), tx0 + 1, texW);
  const int ty1 = std::clamp(static_cast<int>(std::ceil(s.rect.yMax())), ty0 + 1, texH);
  Vector2 maskScale{1.0f}, maskLo{0.0f};
  if constexpr (Masked) {
    maskLo = mask->lo;
    maskScale = {1.0f / (mask->hi.x - mask->lo.x), 1.0f / (mask->hi.y - mask->lo.y)};
  }

  for (int y = y0; y < y1; ++y) {
    const float sy = static_cast<float>(y) + 0.5f;
    // Along the row, local numerators and the divisor are linear in the screen x.
    const float ax = g_[0][1] * sy + g_[0][2], bx = g_[0][0];
    const float ay = g_[1][1] * sy + g_[1][2], by = g_[1][0];
    const float ad = Projective ? g_[2][1] * sy + g_[2][2] : 1.0f;
    const float bd = Projective ? g_[2][0] : 0.0f;
    // The screen x interval where p + q x >= 0 for each edge (and the divisor > 0).
    float left = -std::numeric_limits<float>::max(), right = std::numeric_limits<float>::max();
    bool none = false;
    auto keep = [&](float p, float q) {
      if (q > 0)
        left = std::max(left, -p / q);
      else if (q < 0)
        right = std::min(right, -p / q);
      else if (p < 0)
        none = true;
    };
    keep(ax - lo.x * ad, bx - lo.x * bd);
    keep(hi.x * ad - ax, hi.x * bd - bx);
    keep(ay - lo.y * ad, by - lo.y * bd);
    keep(hi.y * ad - ay, hi.y * bd - by);
    if (Projective) keep(ad, bd);
    if (none || !(left < right)) continue;
    const int x0 = std::max(clip.x0, pixelIndex(left - 0.5f));
    const int x1 = std::min(clip.x1, pixelIndex(right - 0.5f));
    for (int x = x0; x < x1; ++x) {
      const float sx = static_cast<float>(x) + 0.5f;
      float lx = ax + bx * sx, ly = ay + by * sx;
      if constexpr (Projective) {
        const float d = ad + bd * sx;
        lx /= d, ly /= d;
      }
      if constexpr (Masked) {
        const Vector2 p{((lx - maskLo.x) * maskScale.x - mask->centre.x) * mask->scale.x,
                        ((ly - maskLo.y) * maskScale.y - mask->centre.y) * mask->scale.y};
        const bool inside = mask->wide ? !(cross(mask->to, p) > 0 && cross(p, mask->from) > 0)
                                       : cross(mask->from, p) >= 0 && cross(p, mask->to) >= 0;
        if (!inside) continue;
      }
      Color32 src = tint;
      if constexpr (K != kSolid) {
        const float u = (lx - lo.x) * invW, w = (ly - lo.y) * invH;
        const int tx = texelIndex(s.rect.x + u * s.rect.width, tx0, tx1, texW, s.repeat);
        const int ty = texelIndex(s.rect.y + w * s.rect.height, ty0, ty1, texH, s.repeat);
        if constexpr (K == kBytes) {
          src = s.pixels->get8(tx, ty);
        } else if constexpr (K == kFloats) {
          src = detail::quantise(s.pixels->get(tx, ty));
        } else {
          src = {255, 255, 255, s.coverage[static_cast<std::size_t>(ty) * texW + tx]};
        }
        if (!white) {
          src = {static_cast<std::uint8_t>(mul255(src.r, tint.r)),
                 static_cast<std::uint8_t>(mul255(src.g, tint.g)),
                 static_cast<std::uint8_t>(mul255(src.b, tint.b)),
                 static_cast<std::uint8_t>(mul255(src.a, tint.a))};
        }
      }
      Color32 d = target_.get8(x, y);
      blendOver(d, src);
      target_.set8(x, y, d);
    }
  }
}

}  // namespace engine

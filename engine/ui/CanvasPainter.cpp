/*
 * Rasterises quads of a rect transform's plane into an 8-bit image on the CPU. place() builds the
 * matrix from local to screen coordinates and its inverse; quad() uses the first to bound the
 * rows, then fill() or fillAligned() take pixel centres back through the second to find the
 * covered span and the texels. A successful place() must therefore come before quad() and
 * pixelsPerUnit(), and screenBox() replaces the current placement with its own. Alpha, clip and
 * effect stay in force across placements until changed.
 */
#include "engine/ui/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What a quad samples, passed as a template argument so that the choice is made outside the pixel
// loops.
enum Kind { kSolid, kBytes, kFloats, kCoverage };

// round(a * b / 255) for bytes.
[[gnu::always_inline]] inline int mul255(int a, int b) {
  // Rounds exactly without a division: 128 * 128 gives 16512, then (16512 + 64) >> 8 = 64, for
  // 64.25. Multiplying by 255 leaves a byte unchanged, which the shortcuts for white tints rely
  // on.
  const int x = a * b + 128;
  return (x + (x >> 8)) >> 8;
}

// The source colour is not premultiplied. The two weights add up to 255, so no channel can
// overflow its byte.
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

// Positive when b lies counter-clockwise of a by less than half a turn.
float cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

int pixelIndex(float v) {
  if (!(v > -1e8f)) return std::numeric_limits<int>::min() / 2;
  if (!(v < 1e8f)) return std::numeric_limits<int>::max() / 2;
  return static_cast<int>(std::ceil(v));
}

[[gnu::always_inline]] inline int fastFloor(float t) {
  // Values int can't hold, and NaN, give 0, as converting them would be undefined.
  if (!(t > -2e9f && t < 2e9f)) return 0;
  const int i = static_cast<int>(t);
  // The conversion truncates towards zero, so negative fractions need one less: -1.5 becomes -1,
  // then -2.
  return i - (static_cast<float>(i) > t);
}

// Index of a texel coordinate, wrapped round or held to [lo, hi).
[[gnu::always_inline]] inline int texelIndex(float t, int lo, int hi, int size, bool repeat) {
  int i = fastFloor(t);
  // Wrapping goes round the whole image and ignores lo and hi: with size 8, texel -1 becomes 7.
  if (repeat) {
    i %= size;
    return i < 0 ? i + size : i;
  }
  return std::clamp(i, lo, hi - 1);
}

}  // namespace

// Rectangles that don't meet give inverted bounds, which empty() reports as empty.
PixelRect PixelRect::intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

CanvasPainter::CanvasPainter(PixelBuffer& target, const CameraView* view)
    : clip{0, 0, target.width(), target.height()}, target_(target), view_(view) {}

// Shapes lie at local z = 0, so the matrix's z column drops out and a 3 x 3 matrix is enough.
// After false the inverse is still that of an earlier placement, so nothing may be drawn.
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
    // The axes are directions (w = 0, untouched by the camera's position), the origin a point (w =
    // 1).
    const Vector3 c0 = Vector3(v.worldToCamera * Vector4(m0, 0.0f));
    const Vector3 c1 = Vector3(v.worldToCamera * Vector4(m1, 0.0f));
    const Vector3 c3 = Vector3(v.worldToCamera * Vector4(m3, 1.0f));
    depth_ = {c0.z, c1.z, c3.z};
    const float hw = 0.5f * static_cast<float>(v.width), hh = 0.5f * static_cast<float>(v.height);
    if (v.orthographic) {
      // Scales camera units to pixels; adding hw and hh moves the origin from the view's centre to
      // the image's corner.
      const float kx = hw / (v.halfHeight * v.aspect), ky = hh / v.halfHeight;
      const float h[3][3] = {{c0.x * kx, c1.x * kx, c3.x * kx + hw},
                             {c0.y * ky, c1.y * ky, c3.y * ky + hh},
                             {0, 0, 1}};
      std::copy(&h[0][0], &h[0][0] + 9, &h_[0][0]);
    } else {
      projective_ = true;
      const float kx = hw / (v.tanHalfFov * v.aspect), ky = hh / v.tanHalfFov;
      // The last row is the camera depth, by which the others are later divided. The half sizes
      // are multiplied by depth beforehand to survive that: in an image 800 wide, a point on the
      // camera's axis at depth z gives 400 z / z = 400.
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
  // A plane seen edge-on or scaled to nothing has no inverse, and the fills can't work without
  // one.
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
  // Derivatives of X / W and Y / W by the quotient rule; their determinant is the local area
  // scale. A plain scale of 2 on both axes gives area 4, hence 2 pixels per unit.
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
    // The division is meaningless for a corner with no positive divisor, so the box falls back to
    // the whole image instead of cutting off visible parts.
    if (!(w > 1e-12f)) return {0, 0, target_.width(), target_.height()};  // behind: no clip
    const float sx = (h_[0][0] * p.x + h_[0][1] * p.y + h_[0][2]) / w;
    const float sy = (h_[1][0] * p.x + h_[1][1] * p.y + h_[1][2]) / w;
    minX = std::min(minX, sx), maxX = std::max(maxX, sx);
    minY = std::min(minY, sy), maxY = std::max(maxY, sy);
  }
  // Rounded by the same pixel-centre rule as the fills. The box is not cut to the image, so it can
  // have negative or too large bounds.
  return {pixelIndex(minX - 0.5f), pixelIndex(minY - 0.5f), pixelIndex(maxX - 0.5f),
          pixelIndex(maxY - 0.5f)};
}

// The offset is in local units of the placed plane: quad() adds it to the corners before
// projection, so it turns and scales with the element.
void CanvasPainter::setEffect(Vector2 offset, const Color& color, bool useShapeAlpha) {
  effect_ = true;
  effectOffset_ = offset;
  effectColor_ = color;
  effectUsesAlpha_ = useShapeAlpha;
}

// Settles colour and visibility once for the whole quad, narrows the rows, then picks the fill
// specialised for its projection, mask and source.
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
  // Written as negated comparisons so that NaN sizes or alphas are dropped too.
  if (!(hi.x > lo.x && hi.y > lo.y) || !(c.a > 0.0f)) return;
  // An empty image has no texel to clamp to, so the index ranges in the fills would be invalid.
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
  // A quad is dropped when all its corners are nearer than the near plane or all past the far one;
  // one merely crossing the far plane is drawn whole. In perspective a single near corner is
  // enough, because its row computed above may come from a divisor that is zero or negative.
  if (behind == 4 || beyond == 4 || (projective_ && behind > 0)) return;
  // These rows only bound the quad; for a rotated one the exact span is found row by row.
  const int y0 = std::max(clip.y0, pixelIndex(minY - 0.5f));
  const int y1 = std::min(clip.y1, pixelIndex(maxY - 0.5f));
  if (y0 >= y1) return;

  const Color32 t = detail::quantise(c);
  const int kind = source.coverage                               ? kCoverage
                   : !source.pixels                              ? kSolid
                   : source.pixels->depth() == PixelDepth::Bits8 ? kBytes
                                                                 : kFloats;
  // Turns the run-time source kind into a template argument; projection and mask are chosen the
  // same way at the calls below.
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
  // With both cross terms zero, screen x affects only local x and screen y only local y, which
  // fillAligned() depends on. Solid quads stay with fill(), which already writes an unmasked span
  // without sampling.
  const bool axisAligned = !projective_ && g_[0][1] == 0 && g_[1][0] == 0;
  if (axisAligned && (kind == kBytes || kind == kCoverage)) {
    kind == kBytes ? fillAligned<kBytes>(lo, hi, source, t, mask, y0, y1)
                   : fillAligned<kCoverage>(lo, hi, source, t, mask, y0, y1);
  } else if (projective_)
    mask ? run.operator()<true, true>() : run.operator()<true, false>();
  else
    mask ? run.operator()<false, true>() : run.operator()<false, false>();
}

// Handles any placement: for each row it solves for the span of pixels inside the quad, then
// samples at each pixel centre.
template <bool Projective, bool Masked, int K>
void CanvasPainter::fill(const Vector2& lo, const Vector2& hi, const CanvasSource& s, Color32 tint,
                         const RadialMask* mask, int y0, int y1) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  int texW = 1, texH = 1;
  if constexpr (K == kBytes || K == kFloats) texW = s.pixels->width(), texH = s.pixels->height();
  if constexpr (K == kCoverage) texW = s.coverageWidth, texH = s.coverageHeight;
  // Texels of the rect: [tx0, tx1) x [ty0, ty1), inside the image.
  const int tx0 = std::clamp(fastFloor(s.rect.xMin()), 0, texW - 1);
  const int ty0 = std::clamp(fastFloor(s.rect.yMin()), 0, texH - 1);
  // Keeps at least one texel: a rect from 3 to 3 becomes [3, 4), so the clamp in texelIndex() has
  // a valid range.
  const int tx1 = std::clamp(static_cast<int>(std::ceil(s.rect.xMax())), tx0 + 1, texW);
  const int ty1 = std::clamp(static_cast<int>(std::ceil(s.rect.yMax())), ty0 + 1, texH);
  // Texel coordinates from local ones: t = (l - lo) k + rect origin.
  const float ku = s.rect.width / (hi.x - lo.x), kv = s.rect.height / (hi.y - lo.y);
  // Takes local coordinates to the mask's [0, 1] frame.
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
    // Each call narrows the interval by one inequality: p = -20, q = 2 raises left to 10. With q =
    // 0 the condition is the same all along the row, so a negative p rules out the row.
    auto keep = [&](float p, float q) {
      if (q > 0)
        left = std::max(left, -p / q);
      else if (q < 0)
        right = std::min(right, -p / q);
      else if (p < 0)
        none = true;
    };
    // Each edge test is multiplied by the divisor to keep it linear in x: (ax + bx x) / (ad + bd
    // x) >= lo.x becomes this form. That holds only for a positive divisor, hence the extra
    // condition for projective quads.
    keep(ax - lo.x * ad, bx - lo.x * bd);
    keep(hi.x * ad - ax, hi.x * bd - bx);
    keep(ay - lo.y * ad, by - lo.y * bd);
    keep(hi.y * ad - ay, hi.y * bd - by);
    if (Projective) keep(ad, bd);
    if (none || !(left < right)) continue;
    const int x0 = std::max(clip.x0, pixelIndex(left - 0.5f));
    const int x1 = std::min(clip.x1, pixelIndex(right - 0.5f));
    if (x0 >= x1) continue;
    Color32* out = target_.row8(y);

    if constexpr (K == kSolid && !Masked) {
      // An opaque colour replaces what is there, so the row can be filled without reading it.
      if (tint.a == 255) {
        std::fill(out + x0, out + x1, tint);
      } else {
        for (int x = x0; x < x1; ++x) blendOver(out[x], tint);
      }
      continue;
    }
    // Texel coordinates at the first pixel and their steps (affine: constant steps).
    const float sx0 = static_cast<float>(x0) + 0.5f;
    // Positions are later computed as start plus step times index, not by repeated addition, so
    // rounding errors don't build up along the row.
    const float u0 = ((ax + bx * sx0) - lo.x) * ku + s.rect.x, du = bx * ku;
    const float v0 = ((ay + by * sx0) - lo.y) * kv + s.rect.y, dv = by * kv;
    const bool rowFixed = !Projective && by == 0;  // the same texel row all along
    int fixedRow = 0;
    if (rowFixed) fixedRow = texelIndex(v0, ty0, ty1, texH, s.repeat);
    for (int x = x0; x < x1; ++x) {
      const float i = static_cast<float>(x - x0);
      float u = u0 + du * i, v = v0 + dv * i;
      const float sx = static_cast<float>(x) + 0.5f;
      float lx = ax + bx * sx, ly = ay + by * sx;
      if constexpr (Projective) {
        // Under perspective the texel step varies along the row, so the division is done for each
        // pixel and replaces the stepped u and v.
        const float d = ad + bd * sx;
        lx /= d, ly /= d;
        u = (lx - lo.x) * ku + s.rect.x;
        v = (ly - lo.y) * kv + s.rect.y;
      }
      if constexpr (Masked) {
        const Vector2 p{((lx - maskLo.x) * maskScale.x - mask->centre.x) * mask->scale.x,
                        ((ly - maskLo.y) * maskScale.y - mask->centre.y) * mask->scale.y};
        // The two cross products bound a sweep only up to half a turn, so a wide one is tested as
        // not being in the remaining gap. From (1, 0) to (0, 1), p = (1, 1) gives 1 and 1 and is
        // drawn; p = (-1, 1) gives 1 and -1 and is not.
        const bool inside = mask->wide ? !(cross(mask->to, p) > 0 && cross(p, mask->from) > 0)
                                       : cross(mask->from, p) >= 0 && cross(p, mask->to) >= 0;
        if (!inside) continue;
      }
      Color32 src = tint;
      if constexpr (K != kSolid) {
        const int tx = texelIndex(u, tx0, tx1, texW, s.repeat);
        const int ty = rowFixed ? fixedRow : texelIndex(v, ty0, ty1, texH, s.repeat);
        if constexpr (K == kBytes) {
          src = s.pixels->row8(ty)[tx];
        } else if constexpr (K == kFloats) {
          src = detail::quantise(s.pixels->get(tx, ty));
        } else {
          // A glyph counts as white with its coverage as alpha, so the tint below supplies the
          // colour.
          src = {255, 255, 255, s.coverage[static_cast<std::size_t>(ty) * texW + tx]};
        }
        if (!white) {
          src = {static_cast<std::uint8_t>(mul255(src.r, tint.r)),
                 static_cast<std::uint8_t>(mul255(src.g, tint.g)),
                 static_cast<std::uint8_t>(mul255(src.b, tint.b)),
                 static_cast<std::uint8_t>(mul255(src.a, tint.a))};
        }
      }
      blendOver(out[x], src);
    }
  }
}

// Gives up generality for speed: texel columns and tint products are worked out once, leaving
// table look-ups for each pixel.
template <int K>
void CanvasPainter::fillAligned(const Vector2& lo, const Vector2& hi, const CanvasSource& s,
                                Color32 tint, const RadialMask* mask, int y0, int y1) {
  // Local x depends on the screen x alone and local y on the screen y alone: every row
  // spans the same pixels and reads the same texel columns.
  const int texW = K == kBytes ? s.pixels->width() : s.coverageWidth;
  const int texH = K == kBytes ? s.pixels->height() : s.coverageHeight;
  const int tx0 = std::clamp(fastFloor(s.rect.xMin()), 0, texW - 1);
  const int ty0 = std::clamp(fastFloor(s.rect.yMin()), 0, texH - 1);
  const int tx1 = std::clamp(static_cast<int>(std::ceil(s.rect.xMax())), tx0 + 1, texW);
  const int ty1 = std::clamp(static_cast<int>(std::ceil(s.rect.yMax())), ty0 + 1, texH);
  const float ku = s.rect.width / (hi.x - lo.x), kv = s.rect.height / (hi.y - lo.y);
  // Screen x of the local edges: local x = g00 sx + g02.
  const float gx = g_[0][0], cx = g_[0][2], gy = g_[1][1], cy = g_[1][2];
  // Solves local = g * screen + c for the edges: with g = 0.5 and c = -10, local 0 lies at screen
  // 20. A negative g means a mirrored axis, which swaps the two ends.
  float left = (lo.x - cx) / gx, right = (hi.x - cx) / gx;
  if (gx < 0) std::swap(left, right);
  float bottom = (lo.y - cy) / gy, top = (hi.y - cy) / gy;
  if (gy < 0) std::swap(bottom, top);
  const int x0 = std::max(clip.x0, pixelIndex(left - 0.5f));
  const int x1 = std::min(clip.x1, pixelIndex(right - 0.5f));
  // The rows are cut again with edges taken from the inverse, as the columns are.
  y0 = std::max(y0, pixelIndex(bottom - 0.5f));
  y1 = std::min(y1, pixelIndex(top - 0.5f));
  if (x0 >= x1 || y0 >= y1) return;
  // The buffers are members so that their storage is reused from quad to quad.
  columns_.resize(static_cast<std::size_t>(x1 - x0));
  maskColumns_.resize(mask ? columns_.size() : 0);
  for (int x = x0; x < x1; ++x) {
    const float lx = gx * (static_cast<float>(x) + 0.5f) + cx;
    const auto i = static_cast<std::size_t>(x - x0);
    columns_[i] = texelIndex((lx - lo.x) * ku + s.rect.x, tx0, tx1, texW, s.repeat);
    if (mask)
      maskColumns_[i] =
          ((lx - mask->lo.x) / (mask->hi.x - mask->lo.x) - mask->centre.x) * mask->scale.x;
  }
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  std::uint8_t lut[4][256];
  // Left unfilled for a white tint on a texture, the one case in which no path below reads the
  // tables.
  if (!white || K == kCoverage)
    for (int i = 0; i < 256; ++i) {
      lut[0][i] = static_cast<std::uint8_t>(mul255(i, tint.r));
      lut[1][i] = static_cast<std::uint8_t>(mul255(i, tint.g));
      lut[2][i] = static_cast<std::uint8_t>(mul255(i, tint.b));
      lut[3][i] = static_cast<std::uint8_t>(mul255(i, tint.a));
    }
  // Needs the alpha table finished above. With red 200 and opaque alpha, coverage 128 gives alpha
  // 128 and a stored red of 100. Masked glyphs keep the plain products, because blendOver()
  // applies the alpha itself.
  if (K == kCoverage && !mask) {  // glyphs: each channel premultiplied by its coverage's alpha
    const int channel[3] = {tint.r, tint.g, tint.b};
    for (int i = 0; i < 256; ++i)
      for (int c = 0; c < 3; ++c)
        lut[c][i] = static_cast<std::uint8_t>(mul255(channel[c], lut[3][i]));
  }
  const int* col = columns_.data();
  const float* maskX = maskColumns_.data();
  const int n = x1 - x0;
  for (int y = y0; y < y1; ++y) {
    const float ly = gy * (static_cast<float>(y) + 0.5f) + cy;
    const int ty = texelIndex((ly - lo.y) * kv + s.rect.y, ty0, ty1, texH, s.repeat);
    Color32* out = target_.row8(y) + x0;
    if (mask) {
      // Radial fills: each pixel against the sweep (rare enough to keep apart).
      const float py =
          ((ly - mask->lo.y) / (mask->hi.y - mask->lo.y) - mask->centre.y) * mask->scale.y;
      for (int x = 0; x < n; ++x) {
        const Vector2 p{maskX[x], py};
        // The same sweep test as in fill(), with the x part read from the table.
        const bool inside = mask->wide ? !(cross(mask->to, p) > 0 && cross(p, mask->from) > 0)
                                       : cross(mask->from, p) >= 0 && cross(p, mask->to) >= 0;
        if (!inside) continue;
        Color32 t;
        if constexpr (K == kBytes)
          t = s.pixels->row8(ty)[col[x]];
        else
          t = {255, 255, 255, s.coverage[static_cast<std::size_t>(ty) * texW + col[x]]};
        if (!white) t = {lut[0][t.r], lut[1][t.g], lut[2][t.b], lut[3][t.a]};
        blendOver(out[x], t);
      }
      continue;
    }
    if constexpr (K == kBytes) {
      const Color32* in = s.pixels->row8(ty);
      if (white) {
        for (int x = 0; x < n; ++x) blendOver(out[x], in[col[x]]);
      } else {
        for (int x = 0; x < n; ++x) {
          const Color32 t = in[col[x]];
          blendOver(out[x], {lut[0][t.r], lut[1][t.g], lut[2][t.b], lut[3][t.a]});
        }
      }
    } else {
      // The tint's channels already weighted by each coverage (lut[0..2]).
      const std::uint8_t* in = s.coverage + static_cast<std::size_t>(ty) * texW;
      for (int x = 0; x < n; ++x) {
        const int c = in[col[x]];
        const int a = lut[3][c];
        if (a == 0) continue;
        Color32& d = out[x];
        // Reached only when coverage and tint alpha are both 255, so the tint can be stored as it
        // is.
        if (a == 255) {
          d = tint;
          continue;
        }
        const int k = 255 - a;
        // The table holds colours already weighted by a, so only the destination is multiplied
        // here. The stored value is at most a and the other term at most 255 - a, so the sum fits
        // a byte.
        d = {static_cast<std::uint8_t>(lut[0][c] + mul255(d.r, k)),
             static_cast<std::uint8_t>(lut[1][c] + mul255(d.g, k)),
             static_cast<std::uint8_t>(lut[2][c] + mul255(d.b, k)),
             static_cast<std::uint8_t>(a + mul255(d.a, k))};
      }
    }
  }
}

}  // namespace engine

/*
 * Rasterises a stamp into a paint texture by walking texture space and asking, for each texel,
 * which surface point it shows. texelBounds() limits the work to the rectangle the triangles'
 * texture coordinates span. drawStamp() then turns each texel centre into triangle weights, uses
 * them to find the world point, and tests that point against the circle or the decal's box. A
 * texel is blended at most once per stamp, by the first triangle that accepts it.
 */
#include "engine/paint/PaintStamp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/PixelBuffer.h"

namespace engine {

namespace {

constexpr float kDecalDepth = 2.0f;   // radii in front of and behind the hit point
constexpr float kEdgeSlack = 0.499f;  // texels outside a triangle that still take its paint:
                                      // those it overlaps across an edge on the texel grid

float cross2(const Vector2& a, const Vector2& b) {
  return a.x * b.y - a.y * b.x;
}

}  // namespace

// With radius 0.1 a decal reaches 0.1 x sqrt(1 + 1 + 4), about 0.245; a smaller reach would cull
// triangles under the picture's corners.
float PaintStamp::reach() const {
  // A decal's corner: the radius across on both axes and its depth along.
  return shape == StampShape::Decal ? radius * std::sqrt(2.0f + kDecalDepth * kDecalDepth)
                                    : radius;
}

TexelRect TexelRect::unite(const TexelRect& o) const {
  // An empty rectangle must not take part in the min and max: the default one sits at 0, 0 and
  // would stretch every union to that corner.
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

TexelRect TexelRect::intersect(const TexelRect& o) const {
  // Rectangles that don't overlap give x0 >= x1 or y0 >= y1, which empty() recognises.
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

TexelRect texelBounds(const StampPlacement& placement, int width, int height) {
  TexelRect all;
  for (const auto& t : placement.triangles) {
    float lx = t.uv[0].x, hx = lx, ly = t.uv[0].y, hy = ly;
    for (const auto& p : t.uv) {
      lx = std::min(lx, p.x), hx = std::max(hx, p.x);
      ly = std::min(ly, p.y), hy = std::max(hy, p.y);
    }
    const auto at = [](float v, int n) {
      // Clamped before the cast, because converting a float outside the range of int is undefined.
      // The limits still lie outside the texture, so the final intersect cuts them off.
      return static_cast<int>(std::clamp(v * static_cast<float>(n), -1.0f, n + 1.0f));
    };
    // The margin leaves room for the edge slack and for truncation: a single point at u = 0.5 in a
    // width of 256 gives texels 127 up to, but not including, 130.
    all = all.unite({at(lx, width) - 1, at(ly, height) - 1, at(hx, width) + 2, at(hy, height) + 2});
  }
  return all.intersect({0, 0, width, height});
}

void drawStamp(PixelBuffer& into, const PaintStamp& stamp, const StampPlacement& placement,
               const TexelRect& clip) {
  const int w = into.width(), h = into.height();
  const TexelRect area = texelBounds(placement, w, h).intersect(clip);
  if (area.empty()) return;
  const PixelBuffer* picture = nullptr;
  const float r = stamp.radius;
  float hu = r, hv = r;  // half the picture's size across and up, world units
  if (stamp.shape == StampShape::Decal) {
    if (!stamp.decal) return;
    picture = &stamp.decal->drawnPixels();
    const int dw = picture->width(), dh = picture->height();
    if (dw < 1 || dh < 1) return;
    // The longer side spans the radius; the other keeps the picture's proportions.
    if (dw >= dh)
      hv *= static_cast<float>(dh) / static_cast<float>(dw);
    else
      hu *= static_cast<float>(dw) / static_cast<float>(dh);
  }
  if (!(hu > 0.0f) || !(hv > 0.0f)) return;
  const Vector3 forward = rotate(stamp.rotation, Vector3(0, 0, 1));
  const Vector3 right = rotate(stamp.rotation, Vector3(1, 0, 0));
  const Vector3 up = rotate(stamp.rotation, Vector3(0, 1, 0));
  const float opacity = std::clamp(stamp.opacity, 0.0f, 1.0f);
  const int aw = area.x1 - area.x0;
  // One flag per texel of the area. Neighbouring triangles both claim texels along a shared edge
  // because of the slack; blending twice at opacity 0.5 would leave 0.75 coverage and a visible
  // seam.
  std::vector<std::uint8_t> done(static_cast<std::size_t>(aw) * (area.y1 - area.y0), 0);

  for (const auto& tri : placement.triangles) {
    if (picture) {  // a decal lands on the faces turned to it
      const Vector3 n = glm::cross(tri.world[1] - tri.world[0], tri.world[2] - tri.world[0]);
      // Forward points into the surface, so a face turned to the stamp has a normal against it.
      // This keeps a decal off the far side of a thin object.
      if (!(glm::dot(n, forward) < 0.0f)) continue;
    }
    const Vector2 q0 = tri.uv[0] * Vector2(w, h), q1 = tri.uv[1] * Vector2(w, h),
                  q2 = tri.uv[2] * Vector2(w, h);
    const float twice = cross2(q1 - q0, q2 - q0);
    // A triangle without area in the texture has no weights to compute; the negated test also
    // skips NaN.
    if (!(std::fabs(twice) > 1e-9f)) continue;
    const float inv = 1.0f / twice;
    // The slack as a share of each corner's weight (its height over the opposite edge).
    const float s0 = kEdgeSlack * glm::length(q2 - q1) / std::fabs(twice);
    const float s1 = kEdgeSlack * glm::length(q0 - q2) / std::fabs(twice);
    const float s2 = kEdgeSlack * glm::length(q1 - q0) / std::fabs(twice);
    const TexelRect box = TexelRect{static_cast<int>(std::floor(std::min({q0.x, q1.x, q2.x}))) - 1,
                                    static_cast<int>(std::floor(std::min({q0.y, q1.y, q2.y}))) - 1,
                                    static_cast<int>(std::ceil(std::max({q0.x, q1.x, q2.x}))) + 1,
                                    static_cast<int>(std::ceil(std::max({q0.y, q1.y, q2.y}))) + 1}
                              .intersect(area);
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x) {
        std::uint8_t& seen = done[static_cast<std::size_t>(y - area.y0) * aw + (x - area.x0)];
        if (seen) continue;
        const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        // inv carries the sign of the area, so weights are positive inside for either winding in
        // texture space, mirrored layouts included.
        const float b0 = cross2(q1 - p, q2 - p) * inv, b1 = cross2(q2 - p, q0 - p) * inv;
        const float b2 = 1.0f - b0 - b1;
        if (b0 < -s0 || b1 < -s1 || b2 < -s2) continue;
        const Vector3 d = tri.world[0] * b0 + tri.world[1] * b1 + tri.world[2] * b2 - stamp.position;
        Color c = stamp.color;
        if (picture) {
          if (std::fabs(glm::dot(d, forward)) > kDecalDepth * r) continue;
          const float s = (glm::dot(d, right) + hu) / (2.0f * hu);
          const float t = (glm::dot(d, up) + hv) / (2.0f * hv);
          if (!(s >= 0.0f && s < 1.0f && t >= 0.0f && t < 1.0f)) continue;
          // s is below 1, but the float product may round up to the width itself, hence the min.
          const int sx = std::min(static_cast<int>(s * picture->width()), picture->width() - 1);
          const int sy = std::min(static_cast<int>(t * picture->height()), picture->height() - 1);
          c = picture->get(sx, sy) * stamp.color;
        } else if (glm::dot(d, d) > r * r) {
          continue;
        }
        // Set only after every test has passed, so a texel one triangle refuses stays open to the
        // next.
        seen = 1;
        c.a *= opacity;
        into.blend(x, y, c);
      }
  }
}

}  // namespace engine

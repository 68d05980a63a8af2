#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat3x3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

int toIndex(float v, int n) {
  return std::isfinite(v) ? static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(n))) : 0;
}

// Pixel indices [lo, hi) of the pixels touching [a, b] on an axis of n pixels.
void touching(float a, float b, int n, int& lo, int& hi) {
  lo = toIndex(std::floor(a), n);
  hi = toIndex(std::ceil(b), n);
}

// Pixel indices [lo, hi) of the pixels whose centres lie in [a, b) on an axis of n pixels.
void centresIn(float a, float b, int n, int& lo, int& hi) {
  lo = toIndex(std::ceil(a - 0.5f), n);
  hi = toIndex(std::ceil(b - 0.5f), n);
}

}  // namespace

void Rasteriser::renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers) {
  if (camera.clearFlags == CameraClearFlags::Skybox ||
      camera.clearFlags == CameraClearFlags::SolidColor)
    target_.fill(camera.backgroundColor);
  struct Item {
    Renderer* renderer;
    int order;
    float depth;
  };
  std::vector<Item> items;
  const auto mask = static_cast<std::uint32_t>(camera.cullingMask);
  for (Renderer* r : renderers) {
    const SceneObject& o = r->gameObject();
    if (!r->enabled() || !o.activeInHierarchy() || o.layer < 0 || o.layer > 31 ||
        !(mask & (1u << o.layer)))
      continue;
    items.push_back({r, r->sortingOrder, multiplyPoint(view_.worldToCamera, r->bounds().center).z});
  }
  // Lower sorting orders first; within one, farther first so nearer ones blend over them.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
  for (const Item& i : items) i.renderer->draw(*this);
}

void Rasteriser::drawQuad(const Matrix4x4& localToWorld, const Vector2& lo, const Vector2& hi,
                          const PixelBuffer& pixels, const Rect& rect, const Color& tint) {
  if (!(hi.x > lo.x && hi.y > lo.y) || pixels.width() == 0 || pixels.height() == 0) return;
  if (!(std::fabs(glm::determinant(localToWorld)) > 1e-20f)) return;  // flattened to nothing
  const CameraView& v = view_;

  // The corners on screen, in order around the quad; the whole image when one is
  // behind the camera (its projection would wrap round).
  Vector2 corners[4];
  bool behind = false, anyInRange = false;
  const Vector2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
  float minY = std::numeric_limits<float>::max(), maxY = -minY;
  for (int i = 0; i < 4; ++i) {
    const Vector3 c =
        multiplyPoint(v.worldToCamera, multiplyPoint(localToWorld, {local[i].x, local[i].y, 0}));
    if (!v.orthographic && c.z <= v.nearClip) behind = true;
    if (c.z >= v.nearClip && c.z <= v.farClip) anyInRange = true;
    const Vector3 s = v.cameraToScreen(c);
    corners[i] = {s.x, s.y};
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
  }
  if (!anyInRange && !behind) return;
  int y0 = 0, y1 = target_.height();
  if (!behind) touching(minY, maxY, target_.height(), y0, y1);
  // Pixels [x0, x1) of row y that may be covered: where the row's centre line crosses
  // the projected edges, a pixel wider on each side (each pixel is still tested).
  auto rowSpan = [&](int y, int& x0, int& x1) {
    x0 = 0;
    x1 = target_.width();
    if (behind) return;
    const float yc = static_cast<float>(y) + 0.5f;
    float left = std::numeric_limits<float>::max(), right = -left;
    for (int i = 0; i < 4; ++i) {
      const Vector2 a = corners[i], b = corners[(i + 1) % 4];
      if ((yc < a.y && yc < b.y) || (yc > a.y && yc > b.y)) continue;
      const float x = a.y == b.y ? a.x : a.x + (b.x - a.x) * (yc - a.y) / (b.y - a.y);
      left = std::min({left, x, a.y == b.y ? b.x : x});
      right = std::max({right, x, a.y == b.y ? b.x : x});
    }
    if (left > right) {
      x1 = 0;
      return;
    }
    touching(left - 1.0f, right + 1.0f, target_.width(), x0, x1);
  };

  // The ray through a pixel, in the quad's local space, is linear in the pixel's
  // normalised position (nx, ny): origin O0 + nx Ox + ny Oy, direction D0 + nx Dx + ny Dy,
  // scaled so that its parameter is the depth in front of the camera.
  const Matrix4x4 toLocal = glm::inverse(localToWorld) * v.cameraToWorld;
  const glm::mat3 turn(toLocal);
  const Vector3 o0 = multiplyPoint(toLocal, Vector3(0.0f)), d0 = turn * Vector3(0, 0, 1);
  Vector3 ox(0.0f), oy(0.0f), dx(0.0f), dy(0.0f);
  if (v.orthographic) {
    ox = turn * Vector3(v.halfHeight * v.aspect, 0, 0);
    oy = turn * Vector3(0, v.halfHeight, 0);
  } else {
    dx = turn * Vector3(v.tanHalfFov * v.aspect, 0, 0);
    dy = turn * Vector3(0, v.tanHalfFov, 0);
  }
  const float invW = 1.0f / (hi.x - lo.x), invH = 1.0f / (hi.y - lo.y);
  const int rx = static_cast<int>(rect.x), ry = static_cast<int>(rect.y);
  const int rw = std::max(1, static_cast<int>(rect.width)),
            rh = std::max(1, static_cast<int>(rect.height));
  const float sx = 2.0f / static_cast<float>(target_.width()),
              sy = 2.0f / static_cast<float>(target_.height());
  // Untinted 8-bit texels that are opaque are copied as they are.
  const bool plain = tint == Color::white() && pixels.depth() == PixelDepth::Bits8 &&
                     target_.depth() == PixelDepth::Bits8;
  // (u, w): the point's place in the quad, [0, 1) on both axes inside it.
  auto shade = [&](int x, int y, float t, float u, float w) __attribute__((always_inline)) {
    if (!(t >= v.nearClip && t <= v.farClip)) return;
    if (!(u >= 0.0f && u < 1.0f && w >= 0.0f && w < 1.0f)) return;
    const int tx =
        std::clamp(rx + std::min(static_cast<int>(u * rw), rw - 1), 0, pixels.width() - 1);
    const int ty =
        std::clamp(ry + std::min(static_cast<int>(w * rh), rh - 1), 0, pixels.height() - 1);
    if (plain) {
      const Color32 texel = pixels.get8(tx, ty);
      if (texel.a == 255) {
        target_.set8(x, y, texel);
        return;
      }
    }
    target_.blend(x, y, pixels.get(tx, ty) * tint);
  };
  for (int y = y0; y < y1; ++y) {
    const float ny = (static_cast<float>(y) + 0.5f) * sy - 1.0f;
    const Vector3 oRow = o0 + ny * oy, dRow = d0 + ny * dy;
    int x0, x1;
    rowSpan(y, x0, x1);
    if (v.orthographic) {
      // Parallel rays: depth and place are linear along the row, t = tA + nx tB and so on.
      if (std::fabs(d0.z) < 1e-12f) return;  // the quad is seen edge-on
      const float tA = -oRow.z / d0.z, tB = -ox.z / d0.z;
      const float uA = (oRow.x + tA * d0.x - lo.x) * invW, uB = (ox.x + tB * d0.x) * invW;
      const float wA = (oRow.y + tA * d0.y - lo.y) * invH, wB = (ox.y + tB * d0.y) * invH;
      for (int x = x0; x < x1; ++x) {
        const float nx = (static_cast<float>(x) + 0.5f) * sx - 1.0f;
        shade(x, y, tA + nx * tB, uA + nx * uB, wA + nx * wB);
      }
      continue;
    }
    for (int x = x0; x < x1; ++x) {
      const float nx = (static_cast<float>(x) + 0.5f) * sx - 1.0f;
      const Vector3 o = oRow + nx * ox, d = dRow + nx * dx;
      if (std::fabs(d.z) < 1e-12f) continue;  // the ray runs along the quad's plane
      const float t = -o.z / d.z;
      shade(x, y, t, (o.x + t * d.x - lo.x) * invW, (o.y + t * d.y - lo.y) * invH);
    }
  }
}

void Rasteriser::fillBounds(const Bounds& world, const Color& color) {
  const CameraView& v = view_;
  const Vector3 lo = world.min(), hi = world.max();
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  bool anyInFront = false, anyBeforeFar = false;
  for (int i = 0; i < 8; ++i) {
    Vector3 c = multiplyPoint(v.worldToCamera,
                              {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    if (c.z >= v.nearClip) anyInFront = true;
    if (c.z <= v.farClip) anyBeforeFar = true;
    if (!v.orthographic) c.z = std::max(c.z, v.nearClip);  // corners behind: on the near plane
    const Vector3 s = v.cameraToScreen(c);
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
  }
  if (!anyInFront || !anyBeforeFar) return;
  // Pixels whose centres fall inside the rectangle.
  int x0, x1, y0, y1;
  centresIn(minX, maxX, target_.width(), x0, x1);
  centresIn(minY, maxY, target_.height(), y0, y1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) target_.blend(x, y, color);
}

}  // namespace engine

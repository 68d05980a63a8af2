#include "engine/render/Rasteriser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The largest texture a mesh has fetched before its triangles are drawn.
constexpr int kPrefetchTexels = 256 * 256;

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
  if (camera.clearsColor()) target_.fill(camera.backgroundColor);
  depth_.assign(static_cast<std::size_t>(target_.width()) * target_.height(),
                std::numeric_limits<float>::infinity());
  struct Item {
    Renderer* renderer;
    bool opaque;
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
    items.push_back({r, r->opaque(), r->sortingOrder,
                     multiplyPoint(view_.worldToCamera, r->bounds().center).z});
  }
  // Opaque ones first, nearest first (what they hide costs less); the rest over them by
  // sorting order, farther first so nearer ones blend over them.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.opaque != b.opaque) return a.opaque;
    if (a.order != b.order) return a.order < b.order;
    return a.opaque ? a.depth < b.depth : a.depth > b.depth;
  });
  for (const Item& i : items) i.renderer->draw(*this);
}

struct Rasteriser::Corner {
  Vector3 camera;  // the point in the camera's space
  Vector2 uv;
  Color shade;  // the light it receives
};

namespace {

// The light a surface turned to `normal` (world) receives.
Color shadeOf(const Lighting& l, const Vector3& normal) {
  const float k = std::max(0.0f, glm::dot(normal, l.towardsLight));
  return {std::min(1.0f, l.ambient.r + l.color.r * k), std::min(1.0f, l.ambient.g + l.color.g * k),
          std::min(1.0f, l.ambient.b + l.color.b * k), 1.0f};
}

// An edge of a triangle on screen as w = a x + b y + c, positive inside. Both triangles
// sharing an edge compute it from the same ordered ends, so a pixel centre on the edge
// goes to exactly one of them.
struct Edge {
  float a, b, c;
  bool takesTies;
  Edge(const Vector2& from, const Vector2& to, bool flip) {
    const bool swap = to.x < from.x || (to.x == from.x && to.y < from.y);
    const Vector2& p = swap ? to : from;
    const Vector2& q = swap ? from : to;
    a = p.y - q.y;
    b = q.x - p.x;
    c = p.x * q.y - p.y * q.x;
    if (swap != flip) a = -a, b = -b, c = -c;
    takesTies = a > 0.0f || (a == 0.0f && b > 0.0f);
  }
  [[gnu::always_inline]] bool inside(float w) const { return w > 0.0f || (w == 0.0f && takesTies); }
};

}  // namespace

void Rasteriser::drawTriangles(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                               const std::vector<Vector3>& normals, const std::vector<Vector2>& uv,
                               const std::vector<int>& triangles, const Surface& surface) {
  const int n = static_cast<int>(vertices.size());
  if (n == 0 || triangles.size() < 3) return;
  const glm::mat3 linear(localToWorld);
  const float det = glm::determinant(linear);
  if (!(std::fabs(det) > 1e-20f)) return;  // flattened to nothing
  const bool mirrored = det < 0.0f;
  const bool lit = surface.lit && lighting_.lit;
  const Matrix4x4 toCamera = view_.worldToCamera * localToWorld;
  const glm::mat3 normalToWorld = glm::transpose(glm::inverse(linear));
  const bool perVertexNormals = normals.size() == vertices.size();
  const Color unlit = Color::white();

  // The triangles read their texture all over: have it fetched while the corners are
  // worked out.
  if (const PixelBuffer* t = surface.texture;
      t && t->depth() == PixelDepth::Bits8 && t->width() * t->height() <= kPrefetchTexels) {
    const char* p = reinterpret_cast<const char*>(t->row8(0));
    const std::size_t bytes = static_cast<std::size_t>(t->width()) * t->height() * sizeof(Color32);
    for (std::size_t i = 0; i < bytes; i += 64) __builtin_prefetch(p + i, 0, 2);
  }
  std::vector<Corner> corners(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Corner& c = corners[static_cast<std::size_t>(i)];
    c.camera = multiplyPoint(toCamera, vertices[static_cast<std::size_t>(i)]);
    c.uv = static_cast<std::size_t>(i) < uv.size() ? uv[static_cast<std::size_t>(i)] : Vector2(0);
    c.shade =
        lit && perVertexNormals
            ? shadeOf(lighting_, normalise(normalToWorld * normals[static_cast<std::size_t>(i)]))
            : unlit;
  }
  const float nearZ = view_.nearClip;
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const int ia = triangles[t], ib = triangles[t + 1], ic = triangles[t + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    Corner a = corners[static_cast<std::size_t>(ia)], b = corners[static_cast<std::size_t>(ib)],
           c = corners[static_cast<std::size_t>(ic)];
    // Facing the camera: the face's normal points back along the view ray.
    Vector3 face = glm::cross(b.camera - a.camera, c.camera - a.camera);
    if (mirrored) face = -face;
    const float towards = view_.orthographic ? face.z : glm::dot(face, a.camera);
    if (!(towards < 0.0f)) continue;
    if (lit && !perVertexNormals) {
      Vector3 worldFace =
          glm::cross(multiplyPoint(localToWorld, vertices[static_cast<std::size_t>(ib)]) -
                         multiplyPoint(localToWorld, vertices[static_cast<std::size_t>(ia)]),
                     multiplyPoint(localToWorld, vertices[static_cast<std::size_t>(ic)]) -
                         multiplyPoint(localToWorld, vertices[static_cast<std::size_t>(ia)]));
      a.shade = b.shade = c.shade =
          shadeOf(lighting_, normalise(mirrored ? -worldFace : worldFace));
    }
    if (view_.orthographic || (a.camera.z >= nearZ && b.camera.z >= nearZ && c.camera.z >= nearZ)) {
      rasterise(a, b, c, surface);
      continue;
    }
    // Clipped to the near plane: the part in front, as a fan of one or two triangles.
    const Corner in[3] = {a, b, c};
    Corner out[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Corner& p = in[i];
      const Corner& q = in[(i + 1) % 3];
      const bool pIn = p.camera.z >= nearZ, qIn = q.camera.z >= nearZ;
      if (pIn) out[count++] = p;
      if (pIn != qIn) {
        const float k = (nearZ - p.camera.z) / (q.camera.z - p.camera.z);
        out[count++] = {p.camera + (q.camera - p.camera) * k, p.uv + (q.uv - p.uv) * k,
                        p.shade + (q.shade - p.shade) * k};
      }
    }
    for (int i = 1; i + 1 < count; ++i) rasterise(out[0], out[i], out[i + 1], surface);
  }
}

void Rasteriser::rasterise(const Corner& a, const Corner& b, const Corner& c, const Surface& s) {
  const CameraView& v = view_;
  const Vector3 pa = v.cameraToScreen(a.camera), pb = v.cameraToScreen(b.camera),
                pc = v.cameraToScreen(c.camera);
  const Vector2 sa(pa.x, pa.y), sb(pb.x, pb.y), sc(pc.x, pc.y);
  const float area = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
  if (!(std::fabs(area) > 1e-12f) || !std::isfinite(area)) return;
  const bool flip = area < 0.0f;  // clockwise on screen: edges turned so inside is positive
  const Edge ea(sb, sc, flip), eb(sc, sa, flip), ec(sa, sb, flip);
  const float inv = 1.0f / std::fabs(area);
  int x0, x1, y0, y1;
  centresIn(std::min({sa.x, sb.x, sc.x}), std::max({sa.x, sb.x, sc.x}) + 1.0f, target_.width(), x0,
            x1);
  centresIn(std::min({sa.y, sb.y, sc.y}), std::max({sa.y, sb.y, sc.y}) + 1.0f, target_.height(), y0,
            y1);
  if (x0 >= x1 || y0 >= y1) return;

  // Perspective: 1/z and every attribute over z are linear on screen.
  const bool ortho = v.orthographic;
  const float wa = ortho ? 1.0f : 1.0f / a.camera.z, wb = ortho ? 1.0f : 1.0f / b.camera.z,
              wc = ortho ? 1.0f : 1.0f / c.camera.z;
  const Vector2 ua = a.uv * wa, ub = b.uv * wb, uc = c.uv * wc;
  const Color la = a.shade * wa, lb = b.shade * wb, lc = c.shade * wc;
  const bool shaded =
      !(a.shade == Color::white() && b.shade == Color::white() && c.shade == Color::white());
  const PixelBuffer* tex =
      s.texture && s.texture->width() > 0 && s.texture->height() > 0 ? s.texture : nullptr;
  const int tw = tex ? tex->width() : 1, th = tex ? tex->height() : 1;
  const bool texture8 = tex && tex->depth() == PixelDepth::Bits8;
  const int width = target_.width();
  const bool withDepth = depth_.size() == static_cast<std::size_t>(width) * target_.height();
  // The pixels of a row where an edge can hold: a x + row >= 0, a pixel wider each way
  // (each pixel is still tested).
  const auto narrow = [](const Edge& e, float row, float& lo, float& hi) {
    if (e.a > 0.0f)
      lo = std::max(lo, -row / e.a - 1.0f);
    else if (e.a < 0.0f)
      hi = std::min(hi, -row / e.a + 1.0f);
    else if (row < 0.0f)
      hi = lo - 1.0f;
  };
  // Locals, so stores into the pixels cannot make the loop reload them.
  const float nearClip = v.nearClip, farClip = v.farClip;
  const float za = a.camera.z, zb = b.camera.z, zc = c.camera.z;
  const Color tint = s.tint;
  const bool tinted = !(tint == Color::white());  // white x texel is the texel
  const bool writeDepth = s.writeDepth;
  const bool target8 = target_.depth() == PixelDepth::Bits8;
  const Color32* texels = texture8 ? tex->row8(0) : nullptr;
  const float twf = static_cast<float>(tw), thf = static_cast<float>(th);
  float* const depth = withDepth ? depth_.data() : nullptr;
  for (int y = y0; y < y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    const float rowA = ea.b * py + ea.c, rowB = eb.b * py + eb.c, rowC = ec.b * py + ec.c;
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1);
    narrow(ea, rowA, lo, hi);
    narrow(eb, rowB, lo, hi);
    narrow(ec, rowC, lo, hi);
    if (!(hi > lo)) continue;
    const int from = std::max(x0, static_cast<int>(lo));
    const int to = std::min(x1, static_cast<int>(hi) + 1);
    float* const depthRow = depth ? depth + static_cast<std::size_t>(y) * width : nullptr;
    Color32* const row = target8 ? target_.row8(y) : nullptr;
    for (int x = from; x < to; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float ka = ea.a * px + rowA, kb = eb.a * px + rowB, kc = ec.a * px + rowC;
      if (!ea.inside(ka) || !eb.inside(kb) || !ec.inside(kc)) continue;
      const float ba = ka * inv, bb = kb * inv, bc = kc * inv;
      const float w = ba * wa + bb * wb + bc * wc;
      if (!(w > 0.0f)) continue;
      const float iw = 1.0f / w;
      const float z = ortho ? ba * za + bb * zb + bc * zc : iw;
      if (!(z >= nearClip && z <= farClip)) continue;
      float* d = depthRow ? depthRow + x : nullptr;
      if (d && !(z < *d)) continue;
      Color col = tint;
      if (tex) {
        const float tu = (ua.x * ba + ub.x * bb + uc.x * bc) * iw;
        const float tv = (ua.y * ba + ub.y * bb + uc.y * bc) * iw;
        const int tx = std::clamp(static_cast<int>(tu * twf), 0, tw - 1);
        const int ty = std::clamp(static_cast<int>(tv * thf), 0, th - 1);
        const Color texel = texels ? detail::expand(texels[static_cast<std::size_t>(ty) * tw + tx])
                                   : tex->get(tx, ty);
        col = tinted ? col * texel : texel;
      }
      if (shaded) {
        col.r *= (la.r * ba + lb.r * bb + lc.r * bc) * iw;
        col.g *= (la.g * ba + lb.g * bb + lc.g * bc) * iw;
        col.b *= (la.b * ba + lb.b * bb + lc.b * bc) * iw;
      }
      if (!(col.a > 0.0f)) continue;
      if (row && col.a >= 1.0f)
        row[x] = detail::quantise(col);
      else
        target_.blend(x, y, col);
      if (d && writeDepth) *d = z;
    }
  }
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
  const bool withDepth =
      depth_.size() == static_cast<std::size_t>(target_.width()) * target_.height();
  // Locals, so stores into the pixels cannot make the loop reload them.
  const float nearClip = v.nearClip, farClip = v.farClip;
  const float rwf = static_cast<float>(rw), rhf = static_cast<float>(rh);
  const int pw = pixels.width(), ph = pixels.height(), width = target_.width();
  const float* const depth = withDepth ? depth_.data() : nullptr;
  const Color32* const texels = plain ? pixels.row8(0) : nullptr;
  Color32* const screen = plain ? target_.row8(0) : nullptr;
  auto shade = [&](int x, int y, float t, float u, float w) __attribute__((always_inline)) {
    if (!(t >= nearClip && t <= farClip)) return;
    const std::size_t at = static_cast<std::size_t>(y) * width + x;
    if (depth && !(t < depth[at])) return;
    if (!(u >= 0.0f && u < 1.0f && w >= 0.0f && w < 1.0f)) return;
    const int tx = std::clamp(rx + std::min(static_cast<int>(u * rwf), rw - 1), 0, pw - 1);
    const int ty = std::clamp(ry + std::min(static_cast<int>(w * rhf), rh - 1), 0, ph - 1);
    if (texels) {
      const Color32 texel = texels[static_cast<std::size_t>(ty) * pw + tx];
      if (texel.a == 255) {
        screen[at] = texel;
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

}  // namespace engine

#pragma once
// The software rasteriser: draws one camera's view into a pixel buffer. Pixels are
// sampled at their centres; later draws blend over earlier ones (source over).
//
// A pass clears by the camera's flags and starts an empty depth image. Opaque renderers
// draw first (sortingOrder, then nearest first), writing depth; then the rest (sortingOrder,
// then farthest first), tested against that depth without writing it. Triangles facing away
// are culled, those crossing the near plane are clipped to it, and texture coordinates are
// interpolated perspective-correct. A mesh's texture of up to 256 x 256 texels is asked
// into the cache before its triangles are drawn (what is drawn does not change).
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

class Renderer;

// The light of a pass: lit surfaces show ambient + color x the cosine to the light.
struct Lighting {
  bool lit = false;  // false: surfaces show their colour unlit
  Color ambient = Color::white();
  Color color = Color::white();    // the light's colour times its intensity
  Vector3 towardsLight{0, 0, -1};  // world, unit length
};

// How drawTriangles shades a surface: tint x texel (nearest; none: white), lit or not.
struct Surface {
  const PixelBuffer* texture = nullptr;
  Color tint = Color::white();
  bool lit = true;
  bool writeDepth = true;
};

class Rasteriser {
 public:
  // `depth` is scratch space the caller keeps between passes.
  Rasteriser(PixelBuffer& target, const CameraView& view, std::vector<float>& depth,
             const Lighting& lighting = {})
      : target_(target), view_(view), depth_(depth), lighting_(lighting) {}

  // A camera's whole pass: clear by its flags, then its renderers, sorted.
  void renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers);

  // The rectangle [lo, hi] of the local z = 0 plane of `localToWorld`, sampled from
  // `rect` of `pixels` (nearest), times `tint`; hidden where the depth image is nearer.
  void drawQuad(const Matrix4x4& localToWorld, const Vector2& lo, const Vector2& hi,
                const PixelBuffer& pixels, const Rect& rect, const Color& tint);
  // Triangles of vertex indices (Mesh.h), placed by `localToWorld`. Missing normals
  // light as the face's; missing texture coordinates read (0, 0).
  void drawTriangles(const Matrix4x4& localToWorld, const std::vector<Vector3>& vertices,
                     const std::vector<Vector3>& normals, const std::vector<Vector2>& uv,
                     const std::vector<int>& triangles, const Surface& surface);

  const CameraView& view() const { return view_; }
  const Lighting& lighting() const { return lighting_; }

 private:
  struct Corner;
  void rasterise(const Corner& a, const Corner& b, const Corner& c, const Surface& s);

  PixelBuffer& target_;
  CameraView view_;
  std::vector<float>& depth_;
  Lighting lighting_;
};

}  // namespace engine

#pragma once
// The software rasteriser: draws one camera's view into a pixel buffer. Pixels are
// sampled at their centres; later draws blend over earlier ones (source over).
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

class Renderer;

class Rasteriser {
 public:
  Rasteriser(PixelBuffer& target, const CameraView& view) : target_(target), view_(view) {}

  // A camera's whole pass: clear by its flags, then its renderers, sorted.
  void renderCamera(const Camera& camera, const std::vector<Renderer*>& renderers);

  // The rectangle [lo, hi] of the local z = 0 plane of `localToWorld`, sampled from
  // `rect` of `pixels` (nearest), times `tint`.
  void drawQuad(const Matrix4x4& localToWorld, const Vector2& lo, const Vector2& hi,
                const PixelBuffer& pixels, const Rect& rect, const Color& tint);
  // The screen rectangle around the projected corners of a world box, filled.
  void fillBounds(const Bounds& world, const Color& color);

  const CameraView& view() const { return view_; }

 private:
  PixelBuffer& target_;
  CameraView view_;
};

}  // namespace engine

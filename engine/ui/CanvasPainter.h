#pragma once
// CanvasPainter: draws the shapes of a canvas's elements into the screen image. A
// shape is a quad of a rect transform's local plane, sampled from a texture, a glyph
// or nothing (white), tinted, under the painter's alpha and clip. Pixels whose centres
// lie inside the quad are drawn (minimum edges inside, maximum edges outside, as hits
// are), source over, nearest texel. Both faces of a quad are drawn; one that reaches
// behind a perspective camera is left out.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

struct CameraView;
class RectTransform;

// What a quad samples: `rect` (texels) of `pixels`, or of a glyph's coverage; white
// when neither is given.
struct CanvasSource {
  const PixelBuffer* pixels = nullptr;
  const std::uint8_t* coverage = nullptr;  // alpha only, rows from the bottom
  int coverageWidth = 0, coverageHeight = 0;
  Rect rect;
  bool repeat = false;  // texels outside the image wrap round (else the rect's edge repeats)
};

// A radial fill: of the quad, only the sweep from `from` to `to` (counter-clockwise,
// directions in the fill's normalised frame) round `centre` is drawn.
struct RadialMask {
  Vector2 lo{0.0f}, hi{1.0f};  // the filled rectangle (local); its frame is [0, 1]^2
  Vector2 centre{0.5f};        // in that frame
  Vector2 scale{1.0f};         // offsets from the centre are scaled by it first
  Vector2 from{1.0f, 0.0f}, to{1.0f, 0.0f};
  bool wide = false;  // the sweep is more than half a turn
};

// A pixel rectangle [x0, x1) x [y0, y1).
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect intersect(const PixelRect& o) const;
};

class CanvasPainter {
 public:
  // Into `target` (8 bits per channel) through `view`; none: an overlay, where a world
  // unit is a screen pixel.
  CanvasPainter(PixelBuffer& target, const CameraView* view);

  float alpha = 1.0f;  // multiplied into every shape (canvas groups)
  PixelRect clip;      // the whole image at first

  // Places the shapes that follow in `rt`'s local plane; false when it is flattened
  // to nothing on screen.
  bool place(const RectTransform& rt);
  float pixelsPerUnit() const;  // screen pixels per local unit, at the placed rect's centre
  PixelRect screenBox(const RectTransform& rt);  // the pixels of its rect's screen box

  // Effects: until cleared, every shape is drawn offset, in the effect's colour (its
  // alpha scaled by the shape's when `useShapeAlpha`).
  void setEffect(Vector2 offset, const Color& color, bool useShapeAlpha);
  void clearEffect() { effect_ = false; }

  void quad(Vector2 lo, Vector2 hi, const CanvasSource& source, const Color& tint,
            const RadialMask* mask = nullptr);

 private:
  template <bool Projective, bool Masked, int Kind>
  void fill(const Vector2& lo, const Vector2& hi, const CanvasSource& s, Color32 tint,
            const RadialMask* mask, int y0, int y1);
  template <int Kind>
  void fillAligned(const Vector2& lo, const Vector2& hi, const CanvasSource& s, Color32 tint,
                   const RadialMask* mask, int y0, int y1);

  PixelBuffer& target_;
  const CameraView* view_;
  float h_[3][3]{};      // local (x, y, 1) to homogeneous screen
  float g_[3][3]{};      // its inverse
  Vector3 depth_{0.0f};  // camera depth = x d.x + y d.y + d.z
  bool projective_ = false;
  bool effect_ = false;
  Vector2 effectOffset_{0.0f};
  Color effectColor_;
  bool effectUsesAlpha_ = true;
  Vector2 placedCentre_{0.0f};
  std::vector<int> columns_;        // texel column of each pixel column (aligned quads)
  std::vector<float> maskColumns_;  // and its x in a radial fill's frame
};

}  // namespace engine

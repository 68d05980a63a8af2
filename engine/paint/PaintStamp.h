#pragma once
// PaintStamp: what a painter puts down at a hit point, and StampPlacement: the triangles
// of a mesh it lands on. Stamps are drawn source-over, in the order they were requested.
//
// A stamp is projected from the hit point along its rotation's forward (+z), with the
// rotation's up (+y) as the picture's up and its right (+x) as the picture's right:
// a decal covers the part of the surface under its picture (its longer side 2 x radius
// across, within 2 x radius in front of or behind the hit point, on triangles turned to
// it); a circle covers the surface within the radius of the hit point. Each texel of the
// paint texture shows the surface point its texture coordinates map to, so a stamp lands
// where it was put, at its size, and wraps over a curved surface.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class PixelBuffer;

enum class StampShape : std::uint8_t {
  Decal,  // the decal's picture, tinted by the colour
  Circle  // the colour, within the radius of the hit point
};

struct PaintStamp {
  StampShape shape = StampShape::Circle;
  Ref<Texture> decal;  // Decal: the picture (its drawn pixels)
  Color color = Color::white();
  float opacity = 1;                            // 0 to 1, the request's pressure included
  float radius = 0.1f;                          // world units
  Vector3 position{0.0f};                       // world hit point
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // its forward (+z) points into the surface

  // How far from the hit point a surface can be and still take the stamp (world units).
  float reach() const;
};

// The triangles a stamp can reach, as they stood when it was requested.
struct StampPlacement {
  struct Triangle {
    Vector2 uv[3];     // texture coordinates, 0 to 1
    Vector3 world[3];  // corners
  };
  std::vector<Triangle> triangles;
};

// Texels [x0, x1) x [y0, y1); empty when x0 >= x1 or y0 >= y1.
struct TexelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  TexelRect unite(const TexelRect& o) const;
  TexelRect intersect(const TexelRect& o) const;
};

// The texels of a w x h texture the placement's triangles can touch.
TexelRect texelBounds(const StampPlacement& placement, int width, int height);

// Draws the stamp onto the placement's triangles in `into`, only within `clip`.
void drawStamp(PixelBuffer& into, const PaintStamp& stamp, const StampPlacement& placement,
               const TexelRect& clip);

}  // namespace engine

#pragma once
// PaintStamp: what a painter puts down at a hit point, and StampPlacement: where it lands
// on a paint texture. Stamps are drawn source-over, in the order they were requested.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

class PixelBuffer;

enum class StampShape : std::uint8_t {
  Decal,  // the decal's picture, its longer side 2 x radius across, tinted by the colour
  Circle  // a filled disc of the radius in the colour
};

struct PaintStamp {
  StampShape shape = StampShape::Circle;
  Ref<Texture> decal;  // Decal: the picture (its drawn pixels)
  Color color = Color::white();
  float opacity = 1;                            // 0 to 1, the request's pressure included
  float radius = 0.1f;                          // world units
  Vector3 position{0.0f};                       // world hit point
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};  // its forward (+z) points into the surface
};

// In texture space: 0 to 1 across the texture's width (u) and height (v).
struct StampPlacement {
  Vector2 center{0.0f};
  Vector2 halfSize{0.0f};  // the radius along u and v
};

// Draws the stamp at the placement into `into`; what falls outside is clipped.
void drawStamp(PixelBuffer& into, const PaintStamp& stamp, const StampPlacement& placement);

}  // namespace engine

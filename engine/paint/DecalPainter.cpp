/*
 * Turns a prepared stamp into a decal one, or returns the reason it cannot; the stamp is changed
 * only once every check has passed.
 */
#include "engine/paint/DecalPainter.h"

#include <cmath>

namespace engine {

std::string DecalPainter::shapeStamp(PaintStamp& stamp) const {
  if (!texture) return "no decal texture";
  if (texture->drawnPixels().width() < 1)
    return "the decal texture '" + texture->name() + "' has no pixels to show";
  if (!(scale > 0.0f) || !std::isfinite(scale)) return "the decal scale must be a positive number";
  stamp.radius *= scale;
  stamp.shape = StampShape::Decal;
  stamp.decal = texture;
  return {};
}

}  // namespace engine

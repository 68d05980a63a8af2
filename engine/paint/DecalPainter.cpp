#include "engine/paint/DecalPainter.h"

namespace engine {

std::string DecalPainter::shapeStamp(PaintStamp& stamp) const {
  if (!texture) return "no decal texture";
  if (texture->drawnPixels().width() < 1)
    return "the decal texture '" + texture->name() + "' has no pixels to show";
  stamp.shape = StampShape::Decal;
  stamp.decal = texture;
  return {};
}

}  // namespace engine

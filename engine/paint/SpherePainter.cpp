/*
 * Makes the painter's stamp a circle; the empty text reports no problem.
 */
#include "engine/paint/SpherePainter.h"

namespace engine {

std::string SpherePainter::shapeStamp(PaintStamp& stamp) const {
  stamp.shape = StampShape::Circle;
  return {};
}

}  // namespace engine

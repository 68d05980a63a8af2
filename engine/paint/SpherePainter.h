#pragma once
// SpherePainter: paints a disc of its radius around the hit point in its colour
// (see Painter.h).
#include "engine/paint/Painter.h"

namespace engine {

class SpherePainter : public Painter {
  ENGINE_TYPE(SpherePainter, Painter)

 protected:
  std::string shapeStamp(PaintStamp& stamp) const override;
};

}  // namespace engine

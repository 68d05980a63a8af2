#pragma once
// DecalPainter: stamps a picture at the hit point, its longer side 2 x radius across,
// tinted by the colour (see Painter.h).
#include "engine/paint/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

class DecalPainter : public Painter {
  ENGINE_TYPE(DecalPainter, Painter)

 public:
  Ref<Texture> texture;  // the picture; none: requests paint nothing (one warning)

 protected:
  std::string shapeStamp(PaintStamp& stamp) const override;
};

}  // namespace engine

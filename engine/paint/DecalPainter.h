#pragma once
// DecalPainter: stamps a picture at the hit point, its longer side 2 x radius x scale
// across, tinted by the colour (see Painter.h). The scale is the scene's: it sizes the
// pictures to the models the radius is given for.
#include "engine/paint/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

class DecalPainter : public Painter {
  ENGINE_TYPE(DecalPainter, Painter)

 public:
  Ref<Texture> texture;  // the picture; none: requests paint nothing (one warning)
  float scale = 1;       // positive

 protected:
  std::string shapeStamp(PaintStamp& stamp) const override;
};

}  // namespace engine

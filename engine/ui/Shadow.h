#pragma once
// Shadow and Outline: effects that draw a graphic's shape again, offset, in another colour.
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Shadow : public Component {
  ENGINE_TYPE(Shadow, Component)

 public:
  Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
  Vector2 effectDistance{1.0f, -1.0f};  // canvas units
  bool useGraphicAlpha = true;          // the effect's alpha is scaled by the graphic's
};

// The shape drawn four times around the graphic (a shadow in every diagonal).
class Outline : public Shadow {
  ENGINE_TYPE(Outline, Shadow)
};

}  // namespace engine

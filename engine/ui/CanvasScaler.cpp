/*
 * Turns a screen size into a canvas scale factor, falling back to 1 with a warning when the
 * settings are unusable; enabling the component has the canvas apply its screen again.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Scalar.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    if (scaleFactor > 0 && std::isfinite(scaleFactor)) return scaleFactor;
    badSize_.warning([&] { return describe() + ": scale factor must be above 0; using 1"; });
    return 1.0f;
  }
  Vector2 ref = referenceResolution;
  // Written as a negated test so that NaN sides, which fail every comparison, also land here.
  if (!(ref.x > 0 && ref.y > 0 && screen.x > 0 && screen.y > 0)) {
    badSize_.warning([&] {
      return describe() + ": reference resolution and screen need sides above 0; using 1";
    });
    return 1.0f;
  }
  float rw = screen.x / ref.x, rh = screen.y / ref.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Averaging in log space treats doubling and halving alike.
  float match = std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f;
  // With 800x600 as reference, a 1600x300 screen gives ratios 2 and 0.5; a match of 0.5 averages
  // the logs 1 and -1 to 0, so the scale is 1.
  return std::exp2(lerp(std::log2(rw), std::log2(rh), match));
}

void CanvasScaler::onEnable() {
  if (Canvas* c = getComponent<Canvas>()) c->applyScreen();
}

}  // namespace engine

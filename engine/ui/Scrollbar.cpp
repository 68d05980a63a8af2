/*
 * Holds a scroll position clamped to 0 to 1, ignoring non-finite input; only setValue() tells the
 * listeners.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

void Scrollbar::setValue(float v) {
  if (!std::isfinite(v)) return;
  v = clamp01(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.invoke(v);
}

void Scrollbar::setValueWithoutNotify(float v) {
  if (std::isfinite(v)) value_ = clamp01(v);
}

}  // namespace engine

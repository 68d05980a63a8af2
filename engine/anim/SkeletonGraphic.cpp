/*
 * Draws one quad in the component's colour over the rect, whatever animation or skin the pose
 * holds.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/ui/CanvasPainter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SkeletonGraphic::drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const {
  const Rect r = rt.rect();
  painter.quad(r.position(), r.position() + r.size(), {}, color);
}

}  // namespace engine

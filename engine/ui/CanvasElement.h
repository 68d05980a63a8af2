#pragma once
// CanvasElement: what a canvas draws, in hierarchy order (graphics, the canvas
// skeleton). The canvas renderer places the painter in the element's rect transform
// and sets its alpha, clip and effects before the call.
namespace engine {

class CanvasPainter;
class RectTransform;

class CanvasElement {
 public:
  virtual ~CanvasElement() = default;
  virtual void drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const = 0;
};

}  // namespace engine

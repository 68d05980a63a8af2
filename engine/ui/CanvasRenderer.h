#pragma once
// CanvasRenderer (engine.service<CanvasRenderer>()): draws the canvases into the screen
// whenever it is drawn (RenderSystem::renderScreen: captures, screen reads, frames
// written by the program), never into a camera's target texture. Root canvases go in
// their order (Canvas.h): those seen through a screen camera right after its pass,
// overlays over everything.
//
// Inside a canvas, hierarchy order: an active object's enabled elements in component
// order (each graphic over the Shadow and Outline effects of its object), then its
// children. A disabled canvas below the root hides what is below it; canvas groups
// multiply their alpha down the tree (ignoreParentGroups starts afresh); a scroll
// view's view rectangle cuts what is drawn below it (its screen box).
#include "engine/render/PixelBuffer.h"

namespace engine {

class Engine;
class Camera;
class Canvas;

class CanvasRenderer {
 public:
  explicit CanvasRenderer(Engine& engine);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  // The canvases seen through `camera` (none: the overlays), into the screen image.
  void draw(PixelBuffer& screen, const Camera* camera);

 private:
  Engine& engine_;
};

}  // namespace engine

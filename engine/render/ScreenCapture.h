#pragma once
// Capture of the rendered frame.
#include "engine/render/Texture2D.h"

namespace engine {

class ScreenCapture {
 public:
  // A readable RGBA32 texture of the screen's size, filled at the end of the current
  // frame (after end-of-frame waits) with the screen as a device shows it: what the
  // cameras without a target texture draw, in ascending depth, over opaque black, with
  // the canvases (RenderSystem.h). Outside a frame it is filled at once.
  static Ref<Texture2D> captureScreenshotAsTexture();
};

}  // namespace engine

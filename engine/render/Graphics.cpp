/*
 * Resamples one image onto another of any size by nearest pixel, then records the destination as
 * the render system's active texture.
 */
#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Graphics::blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                    const Ref<Material>&, int) {
  if (!source || !destination) {
    console::error(std::string("Graphics.blit: no ") + (source ? "destination" : "source"));
    return;
  }
  const PixelBuffer& from = source->drawnPixels();
  PixelBuffer& to = destination->pixels();
  // An empty source copies nothing, yet the destination still becomes active below.
  if (from.width() > 0 && from.height() > 0) {
    for (int y = 0; y < to.height(); ++y) {
      // Sampling at pixel centres: shrinking 4 rows to 2 reads rows 1 and 3, since 0.5 x 4 / 2 = 1
      // and 1.5 x 4 / 2 = 3.
      const int sy =
          std::min(from.height() - 1, static_cast<int>((y + 0.5) * from.height() / to.height()));
      for (int x = 0; x < to.width(); ++x) {
        const int sx =
            std::min(from.width() - 1, static_cast<int>((x + 0.5) * from.width() / to.width()));
        to.set(x, y, from.get(sx, sy));
      }
    }
  }
  Engine::current().service<RenderSystem>().active = destination;
}

}  // namespace engine

/*
 * Builds render textures and passes pool and active-texture requests on to the current engine's
 * RenderSystem. Creation goes through the system's make(), so the system owns the image and
 * callers hold only Refs. The pool and the active texture are state of that system, not of this
 * class, so each call acts on whichever engine is current.
 */
#include "engine/render/RenderTexture.h"

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

// Depth, format and read-write mode are only recorded here; the pixels get 8 bits per channel
// whichever format is asked for.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Texture(width, height),
      depth_(depth),
      format_(format),
      readWrite_(readWrite),
      pixels_(width, height, PixelDepth::Bits8) {}

Ref<RenderTexture> RenderTexture::create(int width, int height, int depth,
                                         RenderTextureFormat format,
                                         RenderTextureReadWrite readWrite) {
  // Tested before any pixels are allocated: 8192 x 8192 passes, while 0 x 64 or 8193 x 1 gives an
  // empty Ref that the caller must check.
  if (width < 1 || height < 1 || width > 8192 || height > 8192) {
    console::error("RenderTexture: cannot make a render texture of " + std::to_string(width) +
                   " x " + std::to_string(height) + " pixels");
    return {};
  }
  return Ref<RenderTexture>(Engine::current().service<RenderSystem>().make<RenderTexture>(
      width, height, depth, format, readWrite));
}

Ref<RenderTexture> RenderTexture::getTemporary(int width, int height, int depth,
                                               RenderTextureFormat format,
                                               RenderTextureReadWrite readWrite) {
  return Engine::current().service<RenderSystem>().getTemporary(width, height, depth, format,
                                                                readWrite);
}

void RenderTexture::releaseTemporary(const Ref<RenderTexture>& texture) {
  if (!Engine::current().service<RenderSystem>().releaseTemporary(texture.get()))
    console::warning("RenderTexture.releaseTemporary: '" +
                     (texture ? texture->name() : std::string("none")) +
                     "' is not a temporary render texture in use");
}

Ref<RenderTexture> RenderTexture::active() {
  return Engine::current().service<RenderSystem>().active;
}

void RenderTexture::setActive(const Ref<RenderTexture>& texture) {
  Engine::current().service<RenderSystem>().active = texture;
}

}  // namespace engine

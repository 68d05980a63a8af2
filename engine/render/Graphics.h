#pragma once
// Copies between images.
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class Graphics {
 public:
  // Scales `source` onto `destination` (nearest) and makes `destination` the active
  // render texture. The material's passes are not run: the copy is plain.
  static void blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material = {}, int pass = -1);
};

}  // namespace engine

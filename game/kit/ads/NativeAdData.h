#pragma once
// One native ad's content. Textures are weak handles: a texture the network dropped
// reads as empty.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace game {

struct NativeAdData {
  engine::Ref<engine::Texture2D> IconTexture;
  engine::Ref<engine::Texture2D> IconAdChoicesTexture;
  std::vector<engine::Ref<engine::Texture2D>> ImageTextures;
  std::string HeadlineText;
  std::string BodyText;
  std::string CallToActionText;
  std::string AdvertiserText;
  std::string Store;
  double StarRating = 0;
};

}  // namespace game

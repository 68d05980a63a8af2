#pragma once
// One sticker that heroes offer (data asset).
#include <string>

#include "engine/core/Ref.h"
#include "engine/json/JsonFwd.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace game {

struct StickerData {
  std::string stickerId;  // also the stem of its unlock key
  float sizeIcon = 1;
  float sizeDecal = 1;                            // decal painter radius when pasted
  engine::Ref<engine::Sprite> stickerIcon;        // sticker panel and drag icon
  engine::Ref<engine::Texture2D> stickerTexture;  // the decal
  bool isLockByAds = false;                       // unlocked by a rewarded advertisement
  bool isEyeSticker = false;                      // free unless the remote switch says otherwise

  std::string unlockKey() const { return stickerId + "_StickerUnlock"; }
  // Free unless locked by ads; an eye sticker is free while the remote eye_sticker_ads is
  // off; any other locked one needs its unlock key in the store.
  bool checkUnlock() const;
  void unlockSticker() const;  // stores 0 under the unlock key and commits

  // The icon and the decal image are resource paths of PNG images.
  static StickerData fromJson(const engine::Json& json);
};

}  // namespace game

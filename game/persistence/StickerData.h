#pragma once
// One sticker that heroes offer (data asset).
#include <string>

#include "engine/json/Json.h"

namespace game {

struct StickerData {
  std::string stickerId;  // also the stem of its unlock key
  float sizeIcon = 1;
  float sizeDecal = 1;        // decal painter radius when pasted
  bool isLockByAds = false;   // unlocked by a rewarded advertisement
  bool isEyeSticker = false;  // free unless the remote switch says otherwise

  std::string unlockKey() const { return stickerId + "_StickerUnlock"; }
  void unlockSticker() const;  // stores 0 under the unlock key and commits

  static StickerData fromJson(const engine::Json& json);
};

}  // namespace game

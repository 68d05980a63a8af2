/*
 * Decides whether a sticker may be used and records its unlock, with the presence of one store key
 * as the saved state. It also builds stickers from JSON.
 */
#include "game/persistence/StickerData.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/storage/KeyValueStore.h"
#include "game/monetisation/AdsController.h"

namespace game {

bool StickerData::checkUnlock() const {
  if (!isLockByAds) return true;
  if (isEyeSticker) {
    bool eyeStickerAds = false;
    if (AdsController* ads = AdsController::instance->get())
      eyeStickerAds = ads->getRemoteConfig(KeyRemoteConfig::eye_sticker_ads, false);
    else
      engine::console::warning("StickerData: no AdsController; eye_sticker_ads reads false");
    if (!eyeStickerAds) return true;
  }
  // Just the key's presence counts, not its value, which is why the 0 written by unlockSticker is
  // enough; id "cat" looks for "cat_StickerUnlock".
  return engine::Engine::current().service<engine::KeyValueStore>().has(unlockKey());
}

void StickerData::unlockSticker() const {
  auto& store = engine::Engine::current().service<engine::KeyValueStore>();
  store.setInt(unlockKey(), 0);
  // An unlock paid with an advertisement must survive a kill right after it.
  store.commit();
}

StickerData StickerData::fromJson(const engine::Json& json) {
  StickerData d;
  engine::read(json, "stickerId", d.stickerId);
  engine::read(json, "sizeIcon", d.sizeIcon);
  engine::read(json, "sizeDecal", d.sizeDecal);
  std::string icon, decal;
  engine::read(json, "stickerIcon", icon);
  engine::read(json, "stickerTexture", decal);
  if (!icon.empty()) d.stickerIcon = engine::Sprite::load(icon);
  // The decal is loaded as a sprite only to reach its texture; an empty path or a failed load
  // leaves stickerTexture unset.
  if (!decal.empty())
    if (auto image = engine::Sprite::load(decal)) d.stickerTexture = image->texture();
  engine::read(json, "isLockByAds", d.isLockByAds);
  engine::read(json, "isEyeSticker", d.isEyeSticker);
  return d;
}

}  // namespace game

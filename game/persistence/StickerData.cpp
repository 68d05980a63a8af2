#include "game/persistence/StickerData.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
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
  d.stickerId = engine::asString(engine::member(json, "stickerId"));
  d.sizeIcon = engine::asFloat(engine::member(json, "sizeIcon"), d.sizeIcon);
  d.sizeDecal = engine::asFloat(engine::member(json, "sizeDecal"), d.sizeDecal);
  if (auto icon = engine::asString(engine::member(json, "stickerIcon")); !icon.empty())
    d.stickerIcon = engine::Sprite::load(icon);
  if (auto decal = engine::asString(engine::member(json, "stickerTexture")); !decal.empty())
    if (auto image = engine::Sprite::load(decal)) d.stickerTexture = image->texture();
  d.isLockByAds = engine::asBool(engine::member(json, "isLockByAds"));
  d.isEyeSticker = engine::asBool(engine::member(json, "isEyeSticker"));
  return d;
}

}  // namespace game

// The AdMob adapter's native ad: its loader, the data the panel shows and the objects
// registered for its clicks and impressions.
#include "game/kit/ads/CustomAdmob.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/render/Texture2D.h"
#include "game/kit/ads/AdapterSteps.h"
#include "sdk/admob/AdLoader.h"
#include "sdk/admob/NativeAd.h"

namespace game {

namespace admob = sdk::admob;

namespace {

// An image asset as a texture (rows flipped: textures count them from the bottom); none
// for an image that is missing or malformed.
engine::Ref<engine::Texture2D> adImageTexture(const admob::AdImage* image) {
  // The buffer must hold exactly four bytes per pixel, so a 2 by 2 image needs 16. The loop below
  // relies on this to stay inside the data. The cast makes the product size_t, which avoids int
  // overflow on large images.
  if (!image || image->width <= 0 || image->height <= 0 ||
      image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4)
    return {};
  auto texture = engine::Texture2D::create(image->width, image->height);
  if (!texture) return {};
  std::vector<engine::Color> pixels;
  pixels.reserve(static_cast<std::size_t>(image->width) * image->height);
  for (int y = image->height - 1; y >= 0; --y)
    for (int x = 0; x < image->width; ++x) {
      // Byte offset of the pixel in the source: with a width of 4, the pixel at x 2 in row 1
      // starts at (1 * 4 + 2) * 4 = 24. The four bytes are red, green, blue and alpha, scaled from
      // 0-255 to 0-1.
      const std::uint8_t* p = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
      pixels.emplace_back(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
    }
  texture->setPixels(pixels);
  texture->apply();
  return texture;
}

}  // namespace

// Requests one native ad at a time. The call_load step is reported for each call that gets past
// the unit, network and host checks, while request is reported only when a load really starts.
void CustomAdmob::LoadNativeAd() {
  if (nativeId.empty()) return;
  if (!adapter::online()) {
    // Offline, no step is reported and no retry is used; only the lock of the native format is
    // set.
    isLockReloadNatve = true;
    return;
  }
  AdapterHost* h = host();
  if (!h) return;
  h->HandleNativeCallLoad(record("call_load", nativeId, std::string(kNetworkName)));
  logDebug(std::string("==> Request Native Ads, current loading is ") +
           adapter::boolText(isNativeAdLoading) + ", ad is ready " +
           adapter::boolText(nativeAdReady));
  // A ready ad that has not been taken also blocks a new request. GetNativeAdData clears
  // nativeAdReady, which opens the way for the next load.
  if (isNativeAdLoading || nativeAdReady) return;
  nativeAdReady = false;
  isNativeAdLoading = true;
  h->HandleNativeRequest(record("request", nativeId, std::string(kNetworkName)));
  // The loader is held in a member because its events arrive after this method has returned.
  nativeLoader_ = admob::AdLoader::Builder(nativeId).forNativeAd().build();
  auto ref = self();
  nativeLoader_->onNativeAdLoaded.subscribe([ref](const std::shared_ptr<admob::NativeAd>& ad) {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug("==>  Handle On Native Ads Loaded");
    a->currentRetryNativeAd = 0;
    a->nativeAd = ad;
    a->nativeAdReady = true;
    a->isNativeAdLoading = false;
    // The registrations belonged to the previous ad. Clearing them lets the panel register its
    // objects again for the new one and ends the refusal in IsNativeAdAvailable.
    a->ListNativeAdComponentTypes.clear();
    if (AdapterHost* host = a->host())
      host->HandleNativeLoaded(a->record("loaded", a->nativeId, std::string(kNetworkName)));
  });
  nativeLoader_->onAdFailedToLoad.subscribe([ref](const admob::LoadAdError& e) {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug("==>  Handle On Native Ads Load Failed " + e.message);
    AdEventData d = a->record("load_failed", a->nativeId, std::string(kNetworkName));
    d.AdErrorMessage = AdapterHost::ConvertErrorMessage(e.message);
    if (AdapterHost* host = a->host()) host->HandleNativeAdLoadFailed(std::move(d));
    // Cleared before the retry, since a LoadNativeAd call would otherwise stop at the check for a
    // load in progress.
    a->isNativeAdLoading = false;
    a->retry(SupportedAdTypes::Native);
  });
  nativeLoader_->onNativeAdOpening.subscribe([ref] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug("==> Native Ad Opening");
    if (AdapterHost* host = a->host()) {
      host->HandleNativeClicked(a->record("clicked", a->nativeId, std::string(kNetworkName)));
      host->HandleNativeOpen(a->record("open", a->nativeId, std::string(kNetworkName)));
    }
  });
  nativeLoader_->onNativeAdClicked.subscribe([ref] {
    if (CustomAdmob* a = ref.get()) a->logDebug("==> Native Ad Clicked");
  });
  nativeLoader_->onNativeAdClosed.subscribe([ref] {
    if (CustomAdmob* a = ref.get()) a->logDebug("==> Native Ad Closed");
  });
  nativeLoader_->loadAd(CreateRequest(SupportedAdTypes::Native));
}

// This query can start a load. Once nine component types are registered the current ad counts as
// used up, so it asks for the next one and answers false until that ad arrives and empties the
// list.
bool CustomAdmob::IsNativeAdAvailable() {
  if (ListNativeAdComponentTypes.size() >= 9) {
    LoadNativeAd();
    return false;
  }
  return nativeAd && nativeAdReady;
}

// Hands out the loaded ad once, converted to NativeAdData. Until another ad is ready, further
// calls return the same data again, which is null if no ad was ever taken. With all nine component
// types registered the result is null, though call_show has still been reported.
std::shared_ptr<NativeAdData> CustomAdmob::GetNativeAdData() {
  AdapterHost* h = host();
  if (h) h->HandleNativeAdCallShow(record("call_show", nativeId, std::string(kNetworkName)));
  if (ListNativeAdComponentTypes.size() > 8) return nullptr;
  if (h) h->HandNativeShowing();
  if (!nativeAd || !nativeAdReady) return currentNativeAd;
  nativeAdReady = false;
  auto data = std::make_shared<NativeAdData>();
  data->IconTexture = adImageTexture(nativeAd->getIconTexture().get());
  data->IconAdChoicesTexture = adImageTexture(nativeAd->getAdChoicesLogoTexture().get());
  data->HeadlineText = nativeAd->getHeadlineText();
  data->BodyText = nativeAd->getBodyText();
  data->AdvertiserText = nativeAd->getAdvertiserText();
  data->CallToActionText = nativeAd->getCallToActionText();
  // Images that are missing or malformed are left out, so ImageTextures can be shorter than the
  // ad's own list or empty.
  for (const auto& image : nativeAd->getImageTextures())
    if (auto texture = adImageTexture(image.get())) data->ImageTextures.push_back(texture);
  data->Store = nativeAd->getStore();
  data->StarRating = nativeAd->getStarRating();
  currentNativeAd = data;
  // nativeAdFailedToLoad is another name for the format's pending reload mark. Here it does not
  // signal a failure: with the reload time at 0, it asks for the ad that will follow the one just
  // taken.
  reloadTimeOfNativeAd = 0;
  nativeAdFailedToLoad = true;
  return data;
}

// Ties one scene object to one part of the current ad. It does not add the type to
// ListNativeAdComponentTypes; only the overload without a type does that, so direct calls here do
// not count towards the nine.
void CustomAdmob::NativeAdRegisterObject(NativeAdComponentType type, engine::SceneObject& object) {
  if (!nativeAd) return;
  engine::Ref<engine::SceneObject> ref(object);
  switch (type) {
    case NativeAdComponentType::Image:
      nativeAd->registerImageGameObjects({ref});
      break;
    case NativeAdComponentType::Icon:
      nativeAd->registerIconImageGameObject(ref);
      break;
    case NativeAdComponentType::AdChoices:
      nativeAd->registerAdChoicesLogoGameObject(ref);
      break;
    case NativeAdComponentType::HeadlineText:
      nativeAd->registerHeadlineTextGameObject(ref);
      break;
    case NativeAdComponentType::BodyText:
      nativeAd->registerBodyTextGameObject(ref);
      break;
    case NativeAdComponentType::AdvertiserText:
      nativeAd->registerAdvertiserTextGameObject(ref);
      break;
    case NativeAdComponentType::CTA:
      nativeAd->registerCallToActionGameObject(ref);
      break;
    case NativeAdComponentType::Store:
      nativeAd->registerStoreGameObject(ref);
      break;
    case NativeAdComponentType::Price:
      nativeAd->registerPriceGameObject(ref);
      break;
  }
}

// Gives the object the first component type not yet taken, in order of value from 0 to 8. The
// first call after a load registers type 0, the second type 1, and a tenth call finds all of them
// taken and does nothing. The order of calls therefore decides which object stands for which part
// of the ad.
void CustomAdmob::NativeAdRegisterObject(engine::SceneObject& object) {
  if (!nativeAd) return;
  for (int i = 0; i < 9; ++i) {
    auto type = static_cast<NativeAdComponentType>(i);
    if (std::find(ListNativeAdComponentTypes.begin(), ListNativeAdComponentTypes.end(), type) !=
        ListNativeAdComponentTypes.end())
      continue;
    ListNativeAdComponentTypes.push_back(type);
    NativeAdRegisterObject(type, object);
    return;
  }
}

}  // namespace game

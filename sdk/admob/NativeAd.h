#pragma once
// A loaded native ad: its assets, and the scene objects registered as its views. Taps on
// a registered view reach the loader's events (AdSimulator::clickNativeAd).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace sdk::admob {

class AdLoader;

// An image asset as the SDK hands it over: RGBA, 8 bits per channel, rows top to bottom.
struct AdImage {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

enum class NativeAsset {
  Image,
  Icon,
  AdChoices,
  Headline,
  Body,
  Advertiser,
  CallToAction,
  Store,
  Price
};
const char* assetName(NativeAsset asset);  // "image", "icon", "adChoices", ...

struct NativeAdContent {
  std::string headline, body, advertiser, callToAction, store;
  double starRating = 0;
  std::shared_ptr<const AdImage> icon, adChoicesLogo;
  std::vector<std::shared_ptr<const AdImage>> images;
};

class NativeAd {
 public:
  NativeAd(std::weak_ptr<AdLoader> loader, std::string adUnitId, NativeAdContent content);

  // Assets
  std::shared_ptr<const AdImage> getIconTexture() const { return content_.icon; }
  std::shared_ptr<const AdImage> getAdChoicesLogoTexture() const { return content_.adChoicesLogo; }
  const std::string& getHeadlineText() const { return content_.headline; }
  const std::string& getBodyText() const { return content_.body; }
  const std::string& getAdvertiserText() const { return content_.advertiser; }
  const std::string& getCallToActionText() const { return content_.callToAction; }
  const std::vector<std::shared_ptr<const AdImage>>& getImageTextures() const {
    return content_.images;
  }
  const std::string& getStore() const { return content_.store; }
  double getStarRating() const { return content_.starRating; }

  // Views: each call registers the object as that asset's view (replacing an earlier one);
  // false when the object is missing.
  bool registerImageGameObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects);
  bool registerIconImageGameObject(engine::Ref<engine::SceneObject> object);
  bool registerAdChoicesLogoGameObject(engine::Ref<engine::SceneObject> object);
  bool registerHeadlineTextGameObject(engine::Ref<engine::SceneObject> object);
  bool registerBodyTextGameObject(engine::Ref<engine::SceneObject> object);
  bool registerAdvertiserTextGameObject(engine::Ref<engine::SceneObject> object);
  bool registerCallToActionGameObject(engine::Ref<engine::SceneObject> object);
  bool registerStoreGameObject(engine::Ref<engine::SceneObject> object);
  bool registerPriceGameObject(engine::Ref<engine::SceneObject> object);

  struct View {
    NativeAsset asset;
    engine::Ref<engine::SceneObject> object;
  };
  const std::vector<View>& registeredViews() const { return views_; }  // in registration order
  const std::string& adUnitId() const { return unitId_; }
  void click();  // the user taps a registered view

 private:
  bool registerView(NativeAsset asset, std::vector<engine::Ref<engine::SceneObject>> objects);

  std::weak_ptr<AdLoader> loader_;
  std::string unitId_;
  NativeAdContent content_;
  std::vector<View> views_;
};

}  // namespace sdk::admob

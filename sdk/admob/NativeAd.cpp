/*
 * Keeps a native ad's content and the scene objects registered to display each of its assets. The
 * public register methods all go through registerView(), which records the attempt, refuses
 * missing objects and otherwise replaces the asset's earlier views. Clicks are passed to the
 * loader that the ad refers to weakly.
 */
#include "sdk/admob/NativeAd.h"

#include "engine/core/Console.h"
#include "sdk/admob/AdLoader.h"
#include "sdk/admob/AdSimulator.h"

namespace sdk::admob {

const char* assetName(NativeAsset asset) {
  switch (asset) {
    case NativeAsset::Image:
      return "image";
    case NativeAsset::Icon:
      return "icon";
    case NativeAsset::AdChoices:
      return "adChoices";
    case NativeAsset::Headline:
      return "headline";
    case NativeAsset::Body:
      return "body";
    case NativeAsset::Advertiser:
      return "advertiser";
    case NativeAsset::CallToAction:
      return "callToAction";
    case NativeAsset::Store:
      return "store";
    case NativeAsset::Price:
      return "price";
  }
  return "image";
}

NativeAd::NativeAd(std::weak_ptr<AdLoader> loader, std::string adUnitId, NativeAdContent content)
    : loader_(std::move(loader)), unitId_(std::move(adUnitId)), content_(std::move(content)) {}

// Takes the list by value so that accepted references can be moved into views_. An empty list or a
// single null object refuses the whole registration.
bool NativeAd::registerView(NativeAsset asset,
                            std::vector<engine::Ref<engine::SceneObject>> objects) {
  engine::Json names = engine::Json::array();
  bool ok = !objects.empty();
  for (const auto& o : objects) {
    // The loop goes on after a null so that the record shows every position: an object named "A"
    // followed by a null is recorded as "A" and "", and the call returns false.
    names.push_back(o ? o->name() : std::string());
    ok = ok && o;
  }
  simulator().recorder().record(
      "native.register", {{"adUnitId", unitId_}, {"asset", assetName(asset)}, {"objects", names}});
  if (!ok) {
    engine::console::warning(std::string("admob: native ") + assetName(asset) +
                             " view not registered: the object is missing");
    return false;
  }
  // Old views are dropped only after the check, so a refused call leaves the previous registration
  // intact. Registering one image after three leaves one image view, and other assets are
  // untouched.
  std::erase_if(views_, [asset](const View& v) { return v.asset == asset; });
  for (auto& o : objects) views_.push_back({asset, std::move(o)});
  return true;
}

bool NativeAd::registerImageGameObjects(
    const std::vector<engine::Ref<engine::SceneObject>>& objects) {
  // The caller's list is copied here, so it keeps its own references.
  return registerView(NativeAsset::Image, objects);
}
bool NativeAd::registerIconImageGameObject(engine::Ref<engine::SceneObject> object) {
  // The single-object methods wrap their argument in a list of one, so a null object is not an
  // empty list but is still refused and recorded with an empty name.
  return registerView(NativeAsset::Icon, {std::move(object)});
}
bool NativeAd::registerAdChoicesLogoGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::AdChoices, {std::move(object)});
}
bool NativeAd::registerHeadlineTextGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::Headline, {std::move(object)});
}
bool NativeAd::registerBodyTextGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::Body, {std::move(object)});
}
bool NativeAd::registerAdvertiserTextGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::Advertiser, {std::move(object)});
}
bool NativeAd::registerCallToActionGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::CallToAction, {std::move(object)});
}
bool NativeAd::registerStoreGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::Store, {std::move(object)});
}
bool NativeAd::registerPriceGameObject(engine::Ref<engine::SceneObject> object) {
  return registerView(NativeAsset::Price, {std::move(object)});
}

void NativeAd::click() {
  // The weak reference means an ad does not keep its loader alive; once the loader is gone, a
  // click does nothing.
  if (auto loader = loader_.lock()) loader->clicked();
}

}  // namespace sdk::admob

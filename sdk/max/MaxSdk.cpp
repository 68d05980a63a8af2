/*
 * Forwards static calls to the current engine's simulator and keeps no state of its own. The
 * settings calls only leave a record, apart from the SDK key, which is handed on as well.
 * Full-screen calls add the ad format to the unit id and leave recording, state and events to the
 * simulator. Banner setters record first and then edit the stored banner in place, so a banner
 * must be created before they take effect.
 */
#include "sdk/max/MaxSdk.h"

#include "sdk/max/MaxSimulator.h"

namespace sdk::max {

const char* positionName(BannerPosition position) {
  // Any value other than TopCenter gives "BottomCenter".
  return position == BannerPosition::TopCenter ? "TopCenter" : "BottomCenter";
}

void MaxSdk::setVerboseLogging(bool on) {
  simulator().recorder().record("setVerboseLogging", {{"on", on}});
}

void MaxSdk::setTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids) {
  simulator().recorder().record("setTestDeviceAdvertisingIdentifiers", {{"ids", ids}});
}

// The consent flag is recorded and nothing else: no load or show in this code depends on it.
void MaxSdk::setHasUserConsent(bool consent) {
  simulator().recorder().record("setHasUserConsent", {{"value", consent}});
}

void MaxSdk::setDoNotSell(bool doNotSell) {
  simulator().recorder().record("setDoNotSell", {{"value", doNotSell}});
}

void MaxSdk::setIsAgeRestrictedUser(bool restricted) {
  simulator().recorder().record("setIsAgeRestrictedUser", {{"value", restricted}});
}

void MaxSdk::setCreativeDebuggerEnabled(bool on) {
  simulator().recorder().record("setCreativeDebuggerEnabled", {{"on", on}});
}

void MaxSdk::showMediationDebugger() {
  simulator().recorder().record("showMediationDebugger");
}

void MaxSdk::setSdkKey(const std::string& key) {
  // The key is a secret: the record and the console only say whether one was given.
  simulator().recorder().record("setSdkKey", {{"given", !key.empty()}});
  // Must come before initializeSdk(), which logs an error and starts nothing while the simulator's
  // key is empty.
  simulator().setSdkKey(key);
}

void MaxSdk::initializeSdk() {
  // The simulator records this call itself, as it does for loads, shows and banner creation; a
  // record here would be a second one.
  simulator().initialize();
}

SdkConfiguration MaxSdk::getSdkConfiguration() {
  return simulator().configuration();
}

void MaxSdk::loadInterstitial(const std::string& adUnitId) {
  // Units are kept by format and id together, so one id used for two formats is two separate ads.
  simulator().load(AdFormat::Interstitial, adUnitId);
}
bool MaxSdk::isInterstitialReady(const std::string& adUnitId) {
  // True only between a filled load and the show that uses the ad; false while loading or on
  // screen.
  return simulator().isReady(AdFormat::Interstitial, adUnitId);
}
void MaxSdk::showInterstitial(const std::string& adUnitId, const std::string& placement) {
  simulator().show(AdFormat::Interstitial, adUnitId, placement);
}

void MaxSdk::loadRewardedAd(const std::string& adUnitId) {
  simulator().load(AdFormat::Rewarded, adUnitId);
}
bool MaxSdk::isRewardedAdReady(const std::string& adUnitId) {
  return simulator().isReady(AdFormat::Rewarded, adUnitId);
}
void MaxSdk::showRewardedAd(const std::string& adUnitId, const std::string& placement) {
  simulator().show(AdFormat::Rewarded, adUnitId, placement);
}

void MaxSdk::loadAppOpenAd(const std::string& adUnitId) {
  simulator().load(AdFormat::AppOpen, adUnitId);
}
bool MaxSdk::isAppOpenAdReady(const std::string& adUnitId) {
  return simulator().isReady(AdFormat::AppOpen, adUnitId);
}
void MaxSdk::showAppOpenAd(const std::string& adUnitId, const std::string& placement) {
  simulator().show(AdFormat::AppOpen, adUnitId, placement);
}

void MaxSdk::createBanner(const std::string& adUnitId, BannerPosition position) {
  simulator().createBanner(adUnitId, position);
}

void MaxSdk::setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) {
  MaxSimulator& sim = simulator();
  // Recorded before the lookup, so a call for an unknown banner still leaves a record besides its
  // warning.
  sim.recorder().record("banner.setExtraParameter",
                        {{"adUnitId", adUnitId}, {"key", key}, {"value", value}});
  if (auto* b = sim.editBanner(adUnitId, "setBannerExtraParameter")) {
    // A repeated key overwrites in place and keeps its position: a=1, b=2, then a=3 gives a=3,
    // b=2. The linear search keeps keys unique.
    for (auto& e : b->extraParameters)
      if (e.first == key) {
        e.second = value;
        return;
      }
    b->extraParameters.emplace_back(key, value);
  }
}

void MaxSdk::setBannerWidth(const std::string& adUnitId, float width) {
  MaxSimulator& sim = simulator();
  sim.recorder().record("banner.setWidth", {{"adUnitId", adUnitId}, {"width", width}});
  // Only stores the width; it starts no load. For an unknown banner editBanner() warns with the
  // name given here and returns null.
  if (auto* b = sim.editBanner(adUnitId, "setBannerWidth")) b->width = width;
}

void MaxSdk::setBannerPlacement(const std::string& adUnitId, const std::string& placement) {
  MaxSimulator& sim = simulator();
  sim.recorder().record("banner.setPlacement", {{"adUnitId", adUnitId}, {"placement", placement}});
  // Copied into the ad info when a load fills, so a placement set later shows in events only from
  // the next filled load.
  if (auto* b = sim.editBanner(adUnitId, "setBannerPlacement")) b->placement = placement;
}

void MaxSdk::setBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
  MaxSimulator& sim = simulator();
  sim.recorder().record("banner.setBackgroundColor",
                        {{"adUnitId", adUnitId}, {"color", {color.r, color.g, color.b, color.a}}});
  if (auto* b = sim.editBanner(adUnitId, "setBannerBackgroundColor")) b->backgroundColor = color;
}

void MaxSdk::showBanner(const std::string& adUnitId) {
  simulator().showBanner(adUnitId);
}

void MaxSdk::hideBanner(const std::string& adUnitId) {
  simulator().hideBanner(adUnitId);
}

void MaxSdk::destroyBanner(const std::string& adUnitId) {
  simulator().destroyBanner(adUnitId);
}

bool MaxSdkUtils::isTablet() {
  return simulator().isTablet();
}

}  // namespace sdk::max

#pragma once
// The MAX SDK: settings, start-up, full-screen ads and banners, for the current engine.
// Every call is recorded (MaxSimulator::recorder()) and written to the console, except the
// SDK key, which is a secret: it is kept, never shown. Answers come as MaxSdkCallbacks events.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace sdk::max {

enum class BannerPosition { TopCenter, BottomCenter };
const char* positionName(BannerPosition position);  // "TopCenter", "BottomCenter"

class MaxSdk {
 public:
  // Settings
  static void setVerboseLogging(bool on);
  static void setTestDeviceAdvertisingIdentifiers(std::vector<std::string> ids);
  static void setHasUserConsent(bool consent);
  static void setDoNotSell(bool doNotSell);
  static void setIsAgeRestrictedUser(bool restricted);
  static void setCreativeDebuggerEnabled(bool on);
  static void showMediationDebugger();

  // Start-up: onSdkInitializedEvent follows once; without a key there is one error line instead.
  static void setSdkKey(const std::string& key);
  static void initializeSdk();
  static SdkConfiguration getSdkConfiguration();

  // Full-screen formats; a show with no ready ad reports a display failure.
  static void loadInterstitial(const std::string& adUnitId);
  static bool isInterstitialReady(const std::string& adUnitId);
  static void showInterstitial(const std::string& adUnitId, const std::string& placement = "");
  static void loadRewardedAd(const std::string& adUnitId);
  static bool isRewardedAdReady(const std::string& adUnitId);
  static void showRewardedAd(const std::string& adUnitId, const std::string& placement = "");
  static void loadAppOpenAd(const std::string& adUnitId);
  static bool isAppOpenAdReady(const std::string& adUnitId);
  static void showAppOpenAd(const std::string& adUnitId, const std::string& placement = "");

  // Banners: created hidden, loading at once and refreshing while shown.
  static void createBanner(const std::string& adUnitId, BannerPosition position);
  static void setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                      const std::string& value);
  static void setBannerWidth(const std::string& adUnitId, float width);  // dp
  static void setBannerPlacement(const std::string& adUnitId, const std::string& placement);
  static void setBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
  static void showBanner(const std::string& adUnitId);
  static void hideBanner(const std::string& adUnitId);
  static void destroyBanner(const std::string& adUnitId);
};

class MaxSdkUtils {
 public:
  static bool isTablet();  // as the simulator is set
};

}  // namespace sdk::max

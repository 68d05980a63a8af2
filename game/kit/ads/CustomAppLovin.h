/*
 * Keeps the state of each served format in one FormatState record and drives the three full-screen
 * formats through shared private steps that take the format as an argument. The public fields for
 * units, sources, retries, times and locks are references into those records, so outside code and
 * the steps work on the same values. The banner has its own attach and load steps but shares the
 * record type and the revenue step. Calls for formats that are not served are answered inline with
 * false, null or nothing, so a caller needs no special case for this network.
 */
#pragma once
// The AppLovin MAX network adapter: interstitial, rewarded and app-open ads and the
// banner. It acts on the SDK's callbacks at once and reports every ad step to the facade
// on its object (AdapterHost); failed loads are retried by calls scheduled by name.
// Native ads and the medium rectangle are not served.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/kit/ads/AdapterHost.h"
#include "game/kit/ads/AdapterSteps.h"
#include "game/kit/ads/ICustomAds.h"

namespace sdk::max {
// Forward declarations are enough while these types appear here by reference; code that reads
// their members needs the SDK's own header.
struct AdInfo;
struct ErrorInfo;
struct SdkConfiguration;
}  // namespace sdk::max

namespace game {

// The reference members rule out assignment and point into the object itself, so it must not be
// copied or moved. Keep the four records declared above the references, since members are
// initialized in order of declaration.
class CustomAppLovin : public ICustomAds {
  ENGINE_TYPE_METHODS(CustomAppLovin, ICustomAds)

 public:
  static constexpr const char* kNetworkName = "AppLovin";
  static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";

  std::int32_t maxRetryCount = 10;
  float waitAdditionRetryLoadAd = 0;
  // The interface allows a callback to be called at most once, so a slot that has run must not
  // stay filled for the next ad.
  engine::Callback<bool> DisplayResult;
  engine::Callback<> OnInterstitialClosed;
  engine::Callback<> OnAppOpenAdClosed;
  // ShowInterstitialWithText brings a callback of another signature, which cannot share
  // OnInterstitialClosed. Code that ends an interstitial therefore has two slots to think of.
  engine::Callback<std::string> OnInterstitialClosedWithAdvertiser;
  engine::Callback<bool> OnCompleteMethod;
  engine::Callback<bool, std::string> OnCompleteMethodWithAdvertiser;
  // InitializeAds and UpdateConsent have parameters of the same names, so inside them a plain
  // `consent` is the argument and the field needs `this->`. The same holds for DisplayResult in
  // ShowBanner.
  UserConsent consent = UserConsent::Unset;
  UserConsent ccpaConsent = UserConsent::Unset;
  // Per-format state; the names below are its faces.
  adapter::FormatState appOpenState, interstitialState, rewardedState, bannerState;
  // Second names, not copies: after rewardedVideoId = "x", rewardedState.unit is "x" too, so
  // nothing has to be kept in step.
  std::string &bannerId = bannerState.unit, &rewardedVideoId = rewardedState.unit,
              &interstitialId = interstitialState.unit, &appOpenId = appOpenState.unit;
  std::string mrecId;
  std::string &adSourceNameInterstitial = interstitialState.source,
              &adSourceNameRewarded = rewardedState.source,
              &adSourceNameAppOpen = appOpenState.source, &adSourceNameBanner = bannerState.source;
  // The banner has no name here, nor among the times and locks below; those fields of its record
  // are reached through bannerState.
  std::int32_t &retryNumberInterstitial = interstitialState.retries,
               &retryNumberRewarded = rewardedState.retries,
               &retryNumberAppOpen = appOpenState.retries;
  bool debug = false;
  bool initialized = false;
  bool bannerUsed = false;
  bool rewardedVideoCompleted = false;
  bool directedForChildren = false;
  bool isCalledCreateBanner = false;
  bool isMrecLoaded = false;
  float &timeShowAppOpen = appOpenState.timeShow,
        &timeShowInterstitial = interstitialState.timeShow,
        &timeShowRewarded = rewardedState.timeShow;
  float &reloadTimeOfInterstitial = interstitialState.reloadTime,
        &reloadTimeOfRewardVideo = rewardedState.reloadTime,
        &reloadTimeOfAppOpen = appOpenState.reloadTime;
  bool &isLockReloadInter = interstitialState.lock, &isLockReloadReward = rewardedState.lock,
       &isLockReloadAppOpen = appOpenState.lock;
  bool isCallActionLoadAds = false;

  // ICustomAds
  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     const std::vector<PlatformSettings>& platformSettings) override;
  void LoadNativeAd() override {}
  bool IsNativeAdAvailable() override { return false; }
  void NativeAdRegisterObject(engine::SceneObject&) override {}
  void NativeAdRegisterObject(NativeAdComponentType, engine::SceneObject&) override {}
  // Null means no native content, so callers must test the pointer before reading it.
  std::shared_ptr<NativeAdData> GetNativeAdData() override { return nullptr; }
  bool IsAppOpenAvailable() override;
  void ShowAppOpenAd() override;
  void ShowAppOpenAd(engine::Callback<> AppOpenAdClosed) override;
  bool IsRewardVideoAvailable() override;
  void ShowRewardVideo(engine::Callback<bool> CompleteMethod) override;
  void ShowRewardVideo(engine::Callback<bool> CompleteMethod, std::string adsPlacement) override;
  bool IsInterstitialAvailable() override;
  void ShowInterstitial(engine::Callback<> InterstitialClosed) override;
  void ShowInterstitialWithPlacement(engine::Callback<> InterstitialClosed,
                                     std::string adsPlacement) override;
  void ShowInterstitialWithText(engine::Callback<std::string> InterstitialClosed) override;
  // The question is whether a request can be taken, not whether a banner is loaded. A failure is
  // reported later through DisplayResult(false).
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(engine::Callback<bool> DisplayResult) override;
  void HideBanner() override;
  void ForceReloadBanner() override {}
  void DestroyBanner() override;
  // Stays true until ResetBannerUsage, which lets a waterfall pass skip a network it has already
  // tried.
  bool BannerAlreadyUsed() override { return bannerUsed; }
  void ResetBannerUsage() override { bannerUsed = false; }
  // Zero tells the caller that the network gives no height; it must not be used as a size in a
  // layout.
  float BannerHeight() override { return 0; }
  bool IsMrecAvailable() override { return false; }
  void ShowMRec() override {}
  void HideMRec() override {}
  void DestroyMrec() override {}
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
  bool HasBuiltInConsentWindow() override { return false; }
  // There is no window to show, yet the facade's start-up waits for consentPopupClosed once this
  // is called, so the callback has to run here as well.
  void ShowBuiltInConsentWindow(engine::Callback<> consentPopupClosed) override;

  // Further entry points
  static std::string GetDeviceID(bool enableTestAllDevice);  // the test-device id, or ""
  void ActionLoadAdsManual();                                // once per adapter
  void LoadAppOpenAd();
  void LoadInterstitial();
  void LoadRewardedVideo();
  // The stored consent records.
  bool GDPRConsentWasSet() const;
  bool CCPAConsentWasSet() const;
  bool ConsentWasSet(const std::string& key) const;
  int GetGDPRConsent() const;
  int GetCCPAConsent() const;
  int GetConsent(const std::string& key) const;
  void SetGDPRConsent(bool accept);
  void SetCCPAConsent(bool accept);

  // Hooks
  void update() override;
  void onApplicationFocus(bool focus) override;

 private:
  // Looks the host up on each call and returns a pointer, so callers must allow for null. Steps
  // that take AdapterHost& expect a caller that has already made that test.
  AdapterHost* host() const { return AdapterHost::Of(*this); }
  // For callbacks that may outlive the component: capture this handle and test get() before use,
  // where a raw `this` could point to a destroyed object.
  engine::Ref<CustomAppLovin> self() { return engine::Ref<CustomAppLovin>(this); }
  // Leaving out `source` is not the same as passing "": the optional lets the body tell a source
  // not given from one that is empty.
  AdEventData record(std::string action, const std::string& unit,
                     std::optional<std::string> source = std::nullopt) const;
  void logDebug(const std::string& line) const;
  std::string adapterText() const { return describe(); }

  void ApplovinInitialized(const sdk::max::SdkConfiguration& configuration);
  // Full-screen steps (app-open, interstitial, rewarded), each looking up the format's
  // record: its unit, source, retries, reload time, lock, show stamp and SDK calls.
  void attach(SupportedAdTypes type);
  void attachBanner();
  void loadFullScreens(AdapterHost& h, bool manual);
  void load(SupportedAdTypes type);
  bool ready(SupportedAdTypes type) const;
  void onLoaded(SupportedAdTypes type, const sdk::max::AdInfo& info);
  void onLoadFailed(SupportedAdTypes type, const sdk::max::ErrorInfo& error);
  void onRevenue(SupportedAdTypes type, const sdk::max::AdInfo& info);  // banner too
  void callShow(SupportedAdTypes type, AdapterHost& h);
  void onDisplayed(SupportedAdTypes type);
  void onClicked(SupportedAdTypes type);
  // The interface treats a failed show like a close, so this path must release the waiting
  // callback just as onHidden does.
  void onDisplayFailed(SupportedAdTypes type, const sdk::max::ErrorInfo& error,
                       const sdk::max::AdInfo& info);
  void onHidden(SupportedAdTypes type);
  void showFullScreen(SupportedAdTypes type, const std::string& placement);
  void LoadBanner(BannerPosition position);
  void answerDisplay(bool shown);

  // Valid indexes are 0 to 2; the banner and the medium rectangle have flags of their own below.
  bool attached_[3] = {false, false, false};  // per full-screen format
  bool bannerAttached_ = false;
  bool mrecAttached_ = false;
};

}  // namespace game

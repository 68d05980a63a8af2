#pragma once
// The AdMob network adapter: interstitial, rewarded and app-open ads, the banner (with
// its collapsible request), the native ad and the consent form. It reports every ad step
// to the facade on its object (AdapterHost). Opened and closed steps of interstitials and
// rewarded videos, the reward and the banner's loaded and impression steps are deferred
// to the next update through flags; reloads after failures are calls scheduled by name.
// Sources: CustomAdmob.cpp (start-up, full-screen formats, per frame), CustomAdmobBanner,
// CustomAdmobNative and CustomAdmobConsent.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/kit/ads/AdPaidData.h"
#include "game/kit/ads/AdapterHost.h"
#include "game/kit/ads/AdapterSteps.h"
#include "game/kit/ads/ICustomAds.h"
#include "sdk/admob/AdRequest.h"

namespace sdk::admob {
class InterstitialAd;
class RewardedAd;
class AppOpenAd;
class BannerView;
class NativeAd;
class AdLoader;
class FullScreenAd;
struct AdValue;
struct InitializationStatus;
struct LoadAdError;
}  // namespace sdk::admob
namespace sdk::ump {
class ConsentForm;
struct FormError;
}  // namespace sdk::ump

namespace game {

class CustomAdmob : public ICustomAds {
  ENGINE_TYPE_METHODS(CustomAdmob, ICustomAds)

 public:
  static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};
  static constexpr double kConsentAnswerLimitSeconds = 10;  // real time for an update or load
  static constexpr const char* kNetworkName = "Admob";

  std::int32_t maxRetryCount = 10;
  float waitWaterfallLoadAd = 0.1f;
  float waitAdditionRetryLoadAd = 0;
  engine::Callback<bool> OnCompleteMethod;
  engine::Callback<bool, std::string> OnCompleteMethodWithAdvertiser;
  engine::Callback<> OnInterstitialClosed;
  engine::Callback<> OnAppOpenAdClosed;
  engine::Callback<std::string> OnInterstitialClosedWithAdvertiser;
  engine::Callback<bool> DisplayResult;
  std::shared_ptr<sdk::admob::InterstitialAd> interstitial;
  std::shared_ptr<sdk::admob::BannerView> banner;
  std::shared_ptr<sdk::admob::RewardedAd> rewardedVideo;
  std::shared_ptr<sdk::admob::AppOpenAd> appOpenAd;
  std::shared_ptr<sdk::admob::NativeAd> nativeAd;
  std::shared_ptr<NativeAdData> currentNativeAd;
  // Per-format state; the names below are its faces.
  adapter::FormatState interstitialState, rewardedState, appOpenState, nativeState, bannerState;
  std::string &rewardedVideoId = rewardedState.unit, &interstitialId = interstitialState.unit,
              &bannerId = bannerState.unit, &appOpenId = appOpenState.unit,
              &nativeId = nativeState.unit;
  std::string consent, ccpaConsent, designedForFamilies;  // request extras
  bool directedForChildren = false;
  std::int32_t &currentRetryRewardedVideo = rewardedState.retries,
               &currentRetryInterstitial = interstitialState.retries,
               &currentRetryAppOpen = appOpenState.retries,
               &currentRetryNativeAd = nativeState.retries;
  bool debug = false;
  bool initialized = false;
  bool bannerLoaded = false, bannerUsed = false;
  std::optional<std::int64_t> appOpenExpireTime;  // local clock, milliseconds
  float &timeShowAppOpen = appOpenState.timeShow,
        &timeShowInterstitial = interstitialState.timeShow,
        &timeShowRewarded = rewardedState.timeShow;
  bool &interstitialFailedToLoad = interstitialState.pending,
       &rewardedVideoFailedToLoad = rewardedState.pending,
       &appOpenFailedToLoad = appOpenState.pending, &nativeAdFailedToLoad = nativeState.pending;
  bool forceReload = false, isCallLoadCollapsibleBanner = false;
  bool nativeAdReady = false, isNativeAdLoading = false;
  std::optional<AdPaidData> bannerPaidData, interstitialPaidData, rewardedPaidData, appOpenPaidData;
  bool isRewardCloseCallback = false, isRewardShowCallback = false, isRewardEarnCallback = false,
       isInterCloseCallback = false, isInterShowCallback = false, isBannerShowCallback = false,
       isBannerLoadedCallback = false;
  float &reloadTimeOfInterstitial = interstitialState.reloadTime,
        &reloadTimeOfRewardVideo = rewardedState.reloadTime,
        &reloadTimeOfAppOpen = appOpenState.reloadTime,
        &reloadTimeOfNativeAd = nativeState.reloadTime;
  std::string &adSourceNameInterstitial = interstitialState.source,
              &adSourceNameRewarded = rewardedState.source,
              &adSourceNameAppOpen = appOpenState.source, &adSourceNameBanner = bannerState.source;
  bool &isLockReloadInter = interstitialState.lock, &isLockReloadReward = rewardedState.lock,
       &isLockReloadAppOpen = appOpenState.lock, &isLockReloadNatve = nativeState.lock;
  std::shared_ptr<sdk::ump::ConsentForm> _consentForm;
  engine::Callback<> onConsentPopupClosed;
  float _bannerHeight = 100;
  bool isCallActionLoadAds = false;
  std::string UUID;
  std::vector<NativeAdComponentType> ListNativeAdComponentTypes;

  // ICustomAds
  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     const std::vector<PlatformSettings>& platformSettings) override;
  void LoadNativeAd() override;
  bool IsNativeAdAvailable() override;
  void NativeAdRegisterObject(engine::SceneObject& object) override;
  void NativeAdRegisterObject(NativeAdComponentType type, engine::SceneObject& object) override;
  std::shared_ptr<NativeAdData> GetNativeAdData() override;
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
  bool IsBannerAvailable() override { return true; }
  void ShowBanner(engine::Callback<bool> DisplayResult) override;
  void HideBanner() override;
  void ForceReloadBanner() override;
  void DestroyBanner() override;
  bool BannerAlreadyUsed() override { return bannerUsed; }
  void ResetBannerUsage() override { bannerUsed = false; }
  float BannerHeight() override { return _bannerHeight; }
  bool IsMrecAvailable() override { return false; }
  void ShowMRec() override {}
  void HideMRec() override {}
  void DestroyMrec() override {}
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
  bool HasBuiltInConsentWindow() override { return true; }
  void ShowBuiltInConsentWindow(engine::Callback<> consentPopupClosed) override;

  // Further entry points
  static std::string GetDeviceID(bool enableTestAllDevice);  // the test-device id, or ""
  void ActionLoadAdsManual();                                // only the first call acts
  void LoadInterstitial();
  void LoadRewardedVideo();
  void LoadAppOpenAd();
  void LoadBanner(BannerPosition position, BannerType bannerType);
  // A request with the consent extras (and, for a banner, the collapsible ones); clears
  // the collapsible mark.
  sdk::admob::AdRequest CreateRequest(SupportedAdTypes format);
  bool GDPRConsentWasSet() const;  // status obtained or not required
  // Consent is set through the consent form: these two only say so (debug).
  void SetGDPRConsent(bool accept);
  void SetCCPAConsent(bool accept);
  bool GetGDPRConsent() const { return GDPRConsentWasSet(); }
  bool GetCCPAConsent() const { return GDPRConsentWasSet(); }
  bool CCPAConsentWasSet() const { return GDPRConsentWasSet(); }
  void PauseGame();               // time scale 0
  void ResumeGame();              // time scale 1
  void LoadMrec(MrecPosition) {}  // medium rectangles are never served

  // Hooks
  void update() override;
  void onApplicationFocus(bool focus) override;

 private:
  AdapterHost* host() const { return AdapterHost::Of(*this); }
  AdEventData record(std::string action, const std::string& unit,
                     std::optional<std::string> source = std::nullopt) const;
  void logDebug(const std::string& line) const;
  engine::Ref<CustomAdmob> self() { return engine::Ref<CustomAdmob>(this); }
  std::int64_t localNowMs() const;

  void InitComplete(const sdk::admob::InitializationStatus& status);
  void loadFirst(bool manual);
  // Steps of one format, each looking up the format's record: its unit, source, retries,
  // reload time, pending reload, lock, show stamp and paid record.
  AdEventData record(std::string action, SupportedAdTypes type) const;  // unit and source
  template <class Ad>
  void loadFullScreen(SupportedAdTypes type, std::shared_ptr<Ad> CustomAdmob::*held);
  void attachFullScreen(const std::shared_ptr<sdk::admob::FullScreenAd>& ad, SupportedAdTypes type);
  void onLoaded(SupportedAdTypes type, std::shared_ptr<sdk::admob::FullScreenAd> ad);
  void onLoadFailed(SupportedAdTypes type, const sdk::admob::LoadAdError& error);
  bool retry(SupportedAdTypes type);  // schedules a reload while retries remain
  void callShow(SupportedAdTypes type, AdapterHost& h);
  void onPaid(SupportedAdTypes type, const sdk::admob::AdValue& value);
  void opened(SupportedAdTypes type);
  void closed(SupportedAdTypes type);
  void onShowFailed(SupportedAdTypes type, const std::string& message);
  void RewardEarned();
  void BannerLoaded();
  void BannerImpression();
  void onBannerLoadFailed(const sdk::admob::LoadAdError& error);
  void destroyBannerView();
  void answerDisplay(bool shown);
  bool interstitialReady() const;
  bool rewardedReady() const;
  bool answerUninitialised();

  // Consent form
  void probeFailed();
  void probeSucceeded();
  void updateConsentInformation();
  void loadConsentForm();
  void showConsentForm();
  void OnConsentPopupClosed(std::optional<sdk::ump::FormError> error);
  std::uint64_t awaitConsentAnswer();        // starts the answer limit of one step
  bool consentAnswered(std::uint64_t step);  // false: the step already timed out
  engine::Sequence consentLimit(std::uint64_t step);

  std::shared_ptr<sdk::admob::AdLoader> nativeLoader_;
  std::uint64_t consentStep_ = 0;   // the update or load awaiting an answer (0: none)
  std::uint64_t consentSteps_ = 0;  // steps started so far
};

}  // namespace game

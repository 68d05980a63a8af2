#pragma once
// The ad mediation facade: one persistent object "DoverAdsScripts", made on first
// access, that loads the ad settings, gathers consent, sets up the network adapters
// and orders them into per-format waterfalls, gates full-screen ads by time
// intervals, shows the loading overlay before them, relays every ad lifecycle step as
// an event and books ad revenue. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Ref.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/AdOrder.h"
#include "game/kit/ads/AdPaidData.h"
#include "game/kit/ads/AdSettings.h"
#include "game/kit/ads/AdsFacade.h"
#include "game/kit/ads/Advertiser.h"
#include "game/kit/ads/ICustomAds.h"
#include "game/kit/ads/NativeAdData.h"
#include "game/kit/core/AdEventData.h"
#include "game/kit/core/LevelEvent.h"

namespace game {

class Advertisements : public engine::Component, public AdsFacade {
  ENGINE_TYPE(Advertisements, engine::Component)

 public:
  static constexpr const char* kObjectName = "DoverAdsScripts";
  static constexpr const char* kSettingsAsset = "AdSettingsData";
  static constexpr float kDefaultBannerHeight = 100;
  static constexpr float kOverlayTimeOutSeconds = 20;  // the loading overlay's own time-out
  static constexpr double kProbeTimeOutSeconds = 3;
  // Adds a network's adapter to the facade's object.
  using AdapterFactory = std::function<ICustomAds&(engine::SceneObject&)>;

  // Settings copies, from the asset and remote configuration at start-up.
  float intervalAppOpenFromStart = 5, intervalBetweenAppOpen = 5,
        intervalBetweenAppOpenInterstitial = 5, intervalBetweenAppOpenRewarded = 5;
  float intervalInterstitialFromStart = 5, intervalBetweenInterstitial = 5,
        intervalBetweenInterstitialRewarded = 5, intervalBetweenInterstitialAppOpen = 5;
  bool enableLoadingShow = false;
  bool disableAutoShowAppOpenWhenAppPause = false;
  float timeLoadingShow = 0;                 // real seconds under the overlay (at most 20)
  bool allowShowAppOpenWhenAppPause = true;  // not from the asset
  float intervalBetweenCollapsibleBanner = 5;
  float intervalCollapsibleBannerFromStart = 0;
  bool useAdmobCollapsibleBanner = false;
  bool hideBannerWhenShowAppOpen = false;
  bool hideBannerWhenShowInterstitial = false;
  bool hideBannerWhenShowRewarded = false;
  MrecPosition adsMrecPosition = MrecPosition::BottomCenter;
  std::optional<AdAmazon> adAmazon;
  bool debugMode = false;            // blocks banners and full-screen ads; rewards granted at once
  AdSettings* adSettings = nullptr;  // the engine's shared asset record; null when missing

  // Run-time state.
  std::vector<Advertiser> allAdvertisers;  // set-up networks in set-up order
  std::vector<Advertiser> bannerAdvertisers, interstitialAdvertisers, rewardedAdvertisers,
      appOpenAdvertisers, nativeAdvertisers, mrecAdvertisers;
  std::string _adOrderJson;
  bool isGDPRAvailable = false;     // a consent window was opened at start-up
  bool isLockReloadBanner = false;  // connectivity was lost since the banner was last asked
  float timeShowAppOpen = 0, timeShowInterstitial = 0, timeShowRewarded = 0,
        timeShowCollapsibleBanner = 0;  // game time of acceptance; 0 = never
  engine::Ref<ICustomAds> currentBannerAdvertiser, currentNativeAdvertiser, currentMrecAdvertiser;
  std::optional<std::string> positionShowInterstitial, positionShowRewarded, positionShowAppOpen,
      positionShowNativeAd;
  float tickWaitOpenAdWhenLoading = 0, tickWaitInterWhenLoading = 0;
  bool isShowedAppOpenWhenLoading = false, isShowedInterWhenLoading = false;
  bool isShowingMrec = false, isBannerOnScreen = false, hideBanners = false,
       isCanShowAppopenInGameplay = false;

  // Per-step events of the MREC (the other formats' and OnPaid, OnAdShow, OnAdHide are
  // inherited); the bridge subscribes to all of them.
  Events OnMrecCreate, OnMrecLoad, OnMrecLoaded, OnMrecLoadFailed, OnMrecClicked, OnMrecPaid,
      OnMrecOpened, OnMrecClosed;
  engine::Event<> OnNativeShowing;

  static inline engine::PerEngine<engine::Ref<Advertisements>> instance;
  static inline engine::PerEngine<bool> initialized{false};
  static inline engine::PerEngine<engine::Ref<engine::SceneObject>> go;

  // The facade, made on first use; kept across scene loads.
  static Advertisements& Instance();
  // Replaces the adapter of a network (CustomAdmob and CustomAppLovin by default); with
  // an empty factory the network is not set up, with one console line.
  static void SetAdapterFactory(SupportedAdvertisers advertiser, AdapterFactory factory);

  // Start-up and consent (once; later calls return at once).
  void Initialize() override;
  // Store 1 (accept) or 2 (deny), committed at once; networks hear it once started.
  void SetUserConsent(bool accept) override;
  void SetCCPAConsent(bool accept);
  void UpdateUserConsent();  // the stored pair to every set-up network
  UserConsent GetUserConsent() const;
  UserConsent GetCCPAConsent() const;
  bool UserConsentWasSet() const override;
  bool CCPAConsentWasSet() const;
  int GetConsent(std::string_view key) const;  // 0 when missing
  bool ConsentWasSet(std::string_view key) const;
  // An order JSON that wins over the remote one when the order is applied.
  void SetAdOrder(std::string json) { _adOrderJson = std::move(json); }
  void LoadAdsManual() { ActionLoadAdManual.raise(); }
  // The 3 s reachability probe; exactly one of the two runs.
  void CheckInternetAvailability(engine::Callback<> success, engine::Callback<> failure) override;
  const std::vector<Advertiser>& GetAllAdvertisers() const { return allAdvertisers; }
  const std::vector<Advertiser>& GetBannerAdvertisers() const override { return bannerAdvertisers; }
  const std::vector<Advertiser>& GetInterstitialAdvertisers() const override {
    return interstitialAdvertisers;
  }
  const std::vector<Advertiser>& GetRewardedAdvertisers() const { return rewardedAdvertisers; }
  const std::vector<Advertiser>& GetMrecAdvertisers() const { return mrecAdvertisers; }
  // The Android entry of the first set-up entry of that network, or null.
  const PlatformSettings* GetPlatformSettings(SupportedAdvertisers advertiser) const;
  // The waterfall pick of a format, or null.
  const Advertiser* UseOrder(const std::vector<Advertiser>& list, SupportedAdTypes type) const;
  // Downloads the external order file and applies it (nothing calls it).
  void LoadFile();
  // The kit's process line, unless all debug logging is off.
  void LogDebugGameProces(std::string_view name, std::string_view message) const;
  void DisplayAdvertisers(const std::vector<Advertiser>& list) const;  // always written
  static int IncreaseSortingOrder(int order);                          // order + 1, at most 32767

  // Gates (game time).
  bool CanShowInterstitial() const;
  bool CanShowOpenAd() const;
  bool CanShowCollapsibleBanner() const override;
  void SetTimeShowCollapsibleBanner() override;  // stamps a banner impression
  void SkipTimeAppOpen();                        // as if an app-open ad had just been shown

  // Interstitials: a request that is not accepted calls its callback at once.
  void ShowInterstitial(std::string position, engine::Callback<> InterstitialClosed) override;
  void ShowInterstitialWithPlacement(std::string adsPlacement,
                                     engine::Callback<> InterstitialClosed);
  // Not accepted: the callback gets "Unknown".
  void ShowInterstitial(std::string position,
                        engine::Callback<std::string> InterstitialClosed) override;
  void ShowInterstitial(SupportedAdvertisers advertiser, std::string position,
                        engine::Callback<> InterstitialClosed);
  void ShowInterstitialWhenLoading(std::string position, engine::Callback<> InterstitialClosed);

  // Rewarded: granted at once in debug mode or with no rewarded network; with networks
  // but none ready only the toast shows and CompleteMethod is not called.
  void ShowRewardedVideo(std::string position, engine::Callback<bool> CompleteMethod) override;
  void ShowRewardedVideoWithPlacement(engine::Callback<bool> CompleteMethod,
                                      std::string adsPlacement);
  void ShowRewardedVideo(SupportedAdvertisers advertiser, std::string position,
                         engine::Callback<bool> CompleteMethod);

  // App open.
  void ShowAppOpenAd(std::string position) override;
  void ShowAppOpenWhenLoading(std::string position, engine::Callback<> AppOpenAdClosed);
  void ShowAppOpenAdWithConditions(std::string position, engine::Callback<> AppOpenAdClosed);
  void ShowAppOpenAdWithNoConditions(std::string position, engine::Callback<> AppOpenAdClosed);

  // Loading-time waits (budget intervalAppOpenFromStart, never reset).
  void ShowAppOpenWhenLoading(engine::Callback<> actionCompleted);
  void ShowInterstitialWhenLoading(engine::Callback<> actionCompleted);
  bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }
  void SetCanShowAppopenInGameplay(bool on) { isCanShowAppopenInGameplay = on; }

  // Banner.
  void ShowBanner() override;
  void ShowBanner(BannerType bannerType, BannerPosition bannerPosition);
  void ShowBanner(SupportedAdvertisers advertiser);  // not blocked by debug mode
  void HideBanner() override;
  void DestroyBanner();
  void ForceReloadBanner();
  void ShowBannerCollap();  // the game's banner request
  void ForceShowBanner();
  float GetBannerHeight() const;
  bool IsBannerAvailable() const;
  bool IsBannerOnScreen() const override { return isBannerOnScreen; }

  // Medium rectangle.
  bool IsMrecReady() const;
  void ShowMRec(MrecPosition position);
  void HideMrec();
  void HideMrecForAppOpen();
  void DestroyMrec();
  bool IsMrecShowing() const { return isShowingMrec; }

  // Native.
  bool IsNativeAdReady() const;
  std::shared_ptr<NativeAdData> GetNativeData(std::string position) override;
  std::shared_ptr<NativeAdData> GetCurrentNativeData() const;
  void NativeAdRegisterObject(NativeAdComponentType type, engine::SceneObject& object);
  void NativeAdRegisterObject(engine::SceneObject& object) override;
  void LoadNativeAd();

  // Availability.
  bool IsInterstitialAvailable() const override;
  bool IsRewardVideoAvailable() const override;
  bool IsAppOpenAvailable() const override;
  const Advertiser* GetInterstitialAdvertiser() const;
  const Advertiser* GetNativeAdvertiser() const;
  const Advertiser* GetMrecAdvertiser() const;

  // Relays: the adapters report each step here.
  void HandleBannerCallLoad(AdEventData data) override;
  void HandleBannerRequest(AdEventData data) override;
  void HandleBannerLoaded(AdEventData data) override;
  void HandleBannerLoadFailed(AdEventData data) override;
  void HandleBannerCallShow(AdEventData data);
  void HandleBannerShow(AdEventData data);
  void HandleBannerClicked(AdEventData data) override;
  void HandleBannerOpen(AdEventData data) override;
  void HandleBannerPaid(AdEventData data) override;
  void HandleInterstitialCallLoad(AdEventData data) override;
  void HandleInterstitialRequest(AdEventData data) override;
  void HandleInterstitialLoaded(AdEventData data) override;
  void HandleInterstitialLoadFailed(AdEventData data) override;
  void HandleInterstitialCallShow(AdEventData data) override;
  void HandleInterstitialClicked(AdEventData data) override;
  void HandleInterstitialOpen(AdEventData data) override;
  void HandleInterstitialShowFailed(AdEventData data) override;
  void HandleInterstitialClosed(AdEventData data) override;
  void HandleInterstitialPaid(AdEventData data) override;
  void HandleRewardedCallLoad(AdEventData data) override;
  void HandleRewardedRequest(AdEventData data) override;
  void HandleRewardedLoaded(AdEventData data) override;
  void HandleRewardedLoadFailed(AdEventData data) override;
  void HandleRewardedCallShow(AdEventData data) override;
  void HandleRewardedClicked(AdEventData data) override;
  void HandleRewardedRecieve(AdEventData data) override;
  void HandleRewardedOpen(AdEventData data) override;
  void HandleRewardShowFailed(AdEventData data) override;
  void HandleRewardedClosed(AdEventData data) override;
  void HandleRewardedPaid(AdEventData data) override;
  void HandleAppOpenCallLoad(AdEventData data) override;
  void HandleAppOpenRequest(AdEventData data) override;
  void HandleAppOpenLoaded(AdEventData data) override;
  void HandleAppOpenLoadFailed(AdEventData data) override;
  void HandleAppOpenCallShow(AdEventData data) override;
  void HandleAppOpenClicked(AdEventData data) override;
  void HandleAppOpenOpen(AdEventData data) override;
  void HandleAppOpenShowFailed(AdEventData data) override;
  void HandleAppOpenClosed(AdEventData data) override;
  void HandleAppOpenPaid(AdEventData data) override;
  void HandleNativeCallLoad(AdEventData data) override;
  void HandleNativeRequest(AdEventData data) override;
  void HandleNativeLoaded(AdEventData data) override;
  void HandleNativeAdLoadFailed(AdEventData data) override;
  void HandleNativeAdCallShow(AdEventData data) override;
  void HandleNativeOpen(AdEventData data) override;
  void HandleNativeClicked(AdEventData data) override;
  void HandNativeShowing() override;
  void HandleMrecCreate(AdEventData data);
  void HandleMrecLoad(AdEventData data);
  void HandleMrecLoaded(AdEventData data);
  void HandleMrecLoadFailed(AdEventData data);
  void HandleMrecClicked(AdEventData data);
  void HandleMrecPaid(AdEventData data);
  void HandleMrecOpened(AdEventData data);
  void HandleMrecClosed(AdEventData data);
  // Books one paid impression (analytics, attribution, level revenue) and raises OnPaid.
  // A value below 0 or not finite is not booked (one warning); OnPaid still is raised.
  void HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                       const AdPaidData& paidData) override;

  // Hooks.
  void update() override;  // the banner lock
  void onApplicationPause(bool paused) override;

 private:
  using Continuation = std::function<void()>;
  void InitAdSettings(Continuation continuation);
  void ImportAdSettings();
  void ApplyRemoteOverrides();
  void SetUpNetwork(SupportedAdvertisers advertiser);
  void LoadPopup(const engine::Template& canvas, const engine::Template& popup,
                 Continuation continuation);
  engine::Sequence StartNetworks();
  void ContinueInitialization();
  void ApplySettings();
  void LoadRemoteConfigAdOrder();
  void ApplyAdOrder(const AdOrder& order);
  engine::Sequence ProbeSequence(engine::Callback<> success, engine::Callback<> failure);
  engine::Sequence LoadFileSequence(std::string url);

  // Shows: the overlay and its wait, the network call, then the banner, MREC and OnAdShow.
  engine::Sequence ShowSequence(engine::Ref<ICustomAds> network, SupportedAdTypes type,
                                std::function<void(ICustomAds&)> show,
                                std::function<void()> whenGone);
  void AfterShow(SupportedAdTypes type);
  void StartShow(const Advertiser& picked, SupportedAdTypes type,
                 std::function<void(ICustomAds&)> show, std::function<void()> whenGone);
  bool AcceptInterstitial(const Advertiser*& picked) const;
  // Stamps the request and shows it on that network.
  void ShowInterstitialOn(const Advertiser& picked, std::string position,
                          engine::Callback<> InterstitialClosed);
  void ShowRewarded(const Advertiser* picked, std::string position, bool viaPlacement,
                    std::string adsPlacement, engine::Callback<bool> CompleteMethod);
  void ShowAppOpenNow(std::string position, bool withConditions,
                      engine::Callback<> AppOpenAdClosed);
  engine::Sequence LoadingWait(bool appOpen, engine::Callback<> actionCompleted);
  void LoadBanner(bool specificAdvertiser, SupportedAdvertisers advertiser);
  void BannerDisplayedResult(bool succesfullyDisplayed);
  engine::Callback<bool> BannerResultCallback();
  void DelayShowBanner();
  engine::Sequence DelayShowBannerSequence();
  void ShowToastNoVideo();
  engine::Sequence ToastSequence();
  static void HideOverlay();
  // The caller's callback, run apart so that a failure stays inside it, after the
  // overlay is hidden.
  static engine::Callback<> Closing(engine::Callback<> callback);
  static engine::Callback<bool> Closing(engine::Callback<bool> callback);
  static engine::Callback<std::string> Closing(engine::Callback<std::string> callback);
  void LogDebug(std::string_view message) const;
  void Stamp(AdEventData& data, const std::optional<std::string>& placement) const;
  static void Count(int LevelEvent::*counter);  // + 1 on the kit's current level record
};

}  // namespace game

#pragma once
// What a network adapter needs of the ad facade: the settings it reads, the relay of
// each ad step, the paid booking, the reachability probe and the collapsible-banner
// gate. The facade implements it on its object "DoverAdsScripts"; the adapters, which
// live on the same object, find it there (Of) at every use.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/AdPaidData.h"
#include "game/kit/core/AdEventData.h"

namespace game {

class AdapterHost {
 public:
  virtual ~AdapterHost() = default;

  // Settings the adapters read (the facade's copies of the ad settings).
  int maxRetryLoadAd = 10;
  float waitAdditionRetryLoadAd = 0;
  bool enableTestAllDevices = false;
  bool debug = false;
  BannerType adsBannerType = BannerType::None;
  BannerPosition adsBannerPosition = BannerPosition::Top;
  LoadAdsType loadAdsType = LoadAdsType::Automatic;
  bool appOpenLoadManual = false, rewardLoadManual = false, interLoadManual = false,
       mrecLoadManual = false, nativeLoadManual = false;
  bool enableAppLovinMediationsDebug = false;
  engine::Event<> ActionLoadAdManual;  // the manual load

  // The host on the adapter's object, or null.
  static AdapterHost* Of(const engine::Component& adapter) {
    return adapter.gameObject().getComponent<AdapterHost>();
  }

  // Relays, one per step and format.
  virtual void HandleBannerCallLoad(AdEventData data) = 0;
  virtual void HandleBannerRequest(AdEventData data) = 0;
  virtual void HandleBannerLoaded(AdEventData data) = 0;
  virtual void HandleBannerLoadFailed(AdEventData data) = 0;
  virtual void HandleBannerClicked(AdEventData data) = 0;
  virtual void HandleBannerOpen(AdEventData data) = 0;
  virtual void HandleBannerPaid(AdEventData data) = 0;
  virtual void HandleInterstitialCallLoad(AdEventData data) = 0;
  virtual void HandleInterstitialRequest(AdEventData data) = 0;
  virtual void HandleInterstitialLoaded(AdEventData data) = 0;
  virtual void HandleInterstitialLoadFailed(AdEventData data) = 0;
  virtual void HandleInterstitialCallShow(AdEventData data) = 0;
  virtual void HandleInterstitialClicked(AdEventData data) = 0;
  virtual void HandleInterstitialOpen(AdEventData data) = 0;
  virtual void HandleInterstitialShowFailed(AdEventData data) = 0;
  virtual void HandleInterstitialClosed(AdEventData data) = 0;
  virtual void HandleInterstitialPaid(AdEventData data) = 0;
  virtual void HandleRewardedCallLoad(AdEventData data) = 0;
  virtual void HandleRewardedRequest(AdEventData data) = 0;
  virtual void HandleRewardedLoaded(AdEventData data) = 0;
  virtual void HandleRewardedLoadFailed(AdEventData data) = 0;
  virtual void HandleRewardedCallShow(AdEventData data) = 0;
  virtual void HandleRewardedClicked(AdEventData data) = 0;
  virtual void HandleRewardedRecieve(AdEventData data) = 0;
  virtual void HandleRewardedOpen(AdEventData data) = 0;
  virtual void HandleRewardShowFailed(AdEventData data) = 0;
  virtual void HandleRewardedClosed(AdEventData data) = 0;
  virtual void HandleRewardedPaid(AdEventData data) = 0;
  virtual void HandleAppOpenCallLoad(AdEventData data) = 0;
  virtual void HandleAppOpenRequest(AdEventData data) = 0;
  virtual void HandleAppOpenLoaded(AdEventData data) = 0;
  virtual void HandleAppOpenLoadFailed(AdEventData data) = 0;
  virtual void HandleAppOpenCallShow(AdEventData data) = 0;
  virtual void HandleAppOpenClicked(AdEventData data) = 0;
  virtual void HandleAppOpenOpen(AdEventData data) = 0;
  virtual void HandleAppOpenShowFailed(AdEventData data) = 0;
  virtual void HandleAppOpenClosed(AdEventData data) = 0;
  virtual void HandleAppOpenPaid(AdEventData data) = 0;
  virtual void HandleNativeCallLoad(AdEventData data) = 0;
  virtual void HandleNativeRequest(AdEventData data) = 0;
  virtual void HandleNativeLoaded(AdEventData data) = 0;
  virtual void HandleNativeAdLoadFailed(AdEventData data) = 0;
  virtual void HandleNativeAdCallShow(AdEventData data) = 0;
  virtual void HandleNativeOpen(AdEventData data) = 0;
  virtual void HandleNativeClicked(AdEventData data) = 0;
  virtual void HandNativeShowing() = 0;  // one native show

  // Books one paid impression.
  virtual void HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                               const AdPaidData& paidData) = 0;
  // The reachability probe; exactly one of the two runs, on a later frame.
  virtual void CheckInternetAvailability(engine::Callback<> success,
                                         engine::Callback<> failure) = 0;
  virtual bool CanShowCollapsibleBanner() const = 0;
  virtual void SetTimeShowCollapsibleBanner() = 0;  // stamps a banner impression

  // "Value of ErrorMessage is null" for an empty text, else its first 90 UTF-16 units.
  static std::string ConvertErrorMessage(std::string_view errorMessage);
  static constexpr std::size_t kErrorMessageUnits = 90;
};

}  // namespace game

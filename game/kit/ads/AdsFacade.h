#pragma once
// The ad facade as the kit's sample scene and other callers outside the adapters see it:
// what the adapters and the native panel need (AdapterHost, NativeAdHost), the per-step
// ad events, the paid event, start-up, consent and the show requests. The facade
// implements it and registers itself with NativeAdHost::Register.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/kit/ads/AdPaidData.h"
#include "game/kit/ads/AdapterHost.h"
#include "game/kit/ads/Advertiser.h"
#include "game/kit/ads/NativeAdHost.h"

namespace game {

class AdsFacade : public AdapterHost, public NativeAdHost {
 public:
  using Events = engine::Event<const AdEventData&>;

  // Per-step events (OnNativeLoaded and OnNativeLoadFailed are NativeAdHost's).
  Events OnBannerCallLoad, OnBannerRequest, OnBannerLoaded, OnBannerLoadFailed, OnBannerCallShow,
      OnBannerFailed, OnBannerClicked, OnBannerOpen, OnBannerPaid, OnBannerShow, OnBannerHide;
  Events OnInterCallLoad, OnInterRequest, OnInterLoaded, OnInterLoadFailed, OnInterCallShow,
      OnInterOpen, OnInterShowFailed, OnInterClicked, OnInterClosed, OnInterPaid;
  Events OnRewardedCallLoad, OnRewardedRequest, OnRewardedLoaded, OnRewardedLoadFailed,
      OnRewardedCallShow, OnRewardedOpen, OnRewardedShowFailed, OnRewardedClicked, OnRewardedClosed,
      OnRewardedRecieve, OnRewardedPaid;
  Events OnAppOpenCallLoad, OnAppOpenRequest, OnAppOpenLoaded, OnAppOpenLoadFailed,
      OnAppOpenCallShow, OnAppOpenOpen, OnAppOpenShowFailed, OnAppOpenClicked, OnAppOpenClosed,
      OnAppOpenPaid;
  Events OnNativeCallLoad, OnNativenRequest, OnNativeCallShow, OnNativeOpen, OnNativeShowFailed,
      OnNativeClicked;
  // Network name, format name, the impression.
  engine::Event<const std::string&, const std::string&, const AdPaidData&> OnPaid;

  virtual void Initialize() = 0;  // start-up; once
  virtual bool UserConsentWasSet() const = 0;
  virtual void SetUserConsent(bool accept) = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardVideoAvailable() const = 0;
  virtual bool IsAppOpenAvailable() const = 0;
  virtual bool IsBannerOnScreen() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(std::string position, engine::Callback<> InterstitialClosed) = 0;
  virtual void ShowInterstitial(std::string position,
                                engine::Callback<std::string> InterstitialClosed) = 0;
  virtual void ShowRewardedVideo(std::string position, engine::Callback<bool> CompleteMethod) = 0;
  virtual void ShowAppOpenAd(std::string position) = 0;
  virtual const std::vector<Advertiser>& GetInterstitialAdvertisers() const = 0;
  virtual const std::vector<Advertiser>& GetBannerAdvertisers() const = 0;

  // The registered facade; with none, the ad facade (Advertisements), made on first use.
  static AdsFacade& Instance();
};

}  // namespace game

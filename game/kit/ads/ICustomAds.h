#pragma once
// The ad-network adapter: a component on the facade's object ("DoverAdsScripts"),
// called by the facade on the main thread only. Each callback passed in is called at
// most once; the facade relies on the close callbacks of interstitials and app-open
// ads running once whether or not an ad was shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/AdSettings.h"
#include "game/kit/ads/NativeAdData.h"

namespace game {

class ICustomAds : public engine::Component {
  ENGINE_TYPE(ICustomAds, engine::Component)

 public:
  // Start-up: once per set-up network after the consent gate, with the stored consent
  // pair and the network's platform list; the adapter starts its SDK and loads.
  virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                             const std::vector<PlatformSettings>& platformSettings) = 0;

  // Native
  virtual void LoadNativeAd() = 0;
  virtual bool IsNativeAdAvailable() = 0;
  virtual void NativeAdRegisterObject(engine::SceneObject& object) = 0;  // clicks, impressions
  virtual void NativeAdRegisterObject(NativeAdComponentType type, engine::SceneObject& object) = 0;
  virtual std::shared_ptr<NativeAdData> GetNativeAdData() = 0;  // null: none

  // App open
  virtual bool IsAppOpenAvailable() = 0;
  virtual void ShowAppOpenAd() = 0;
  // Calls AppOpenAdClosed once when the ad closes or fails to show.
  virtual void ShowAppOpenAd(engine::Callback<> AppOpenAdClosed) = 0;

  // Rewarded: CompleteMethod gets the reward outcome.
  virtual bool IsRewardVideoAvailable() = 0;
  virtual void ShowRewardVideo(engine::Callback<bool> CompleteMethod) = 0;
  virtual void ShowRewardVideo(engine::Callback<bool> CompleteMethod, std::string adsPlacement) = 0;

  // Interstitial: the callback runs once when the ad closes or fails to show.
  virtual bool IsInterstitialAvailable() = 0;
  virtual void ShowInterstitial(engine::Callback<> InterstitialClosed) = 0;
  virtual void ShowInterstitialWithPlacement(engine::Callback<> InterstitialClosed,
                                             std::string adsPlacement) = 0;
  virtual void ShowInterstitialWithText(engine::Callback<std::string> InterstitialClosed) = 0;

  // Banner
  virtual bool IsBannerAvailable() = 0;  // can take a banner request
  // Marks the network as tried in this pass, then loads or shows its banner;
  // DisplayResult(true) once on screen, DisplayResult(false) when it fails.
  virtual void ShowBanner(engine::Callback<bool> DisplayResult) = 0;
  virtual void HideBanner() = 0;  // keeps it loaded
  virtual void ForceReloadBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool BannerAlreadyUsed() = 0;  // tried in the current waterfall pass
  virtual void ResetBannerUsage() = 0;
  // The banner's height; 0 or less: the network gives none.
  virtual float BannerHeight() = 0;

  // Medium rectangle
  virtual bool IsMrecAvailable() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void DestroyMrec() = 0;

  // Consent
  virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
  virtual bool HasBuiltInConsentWindow() = 0;
  // The facade's start-up goes on only when consentPopupClosed runs.
  virtual void ShowBuiltInConsentWindow(engine::Callback<> consentPopupClosed) = 0;
};

}  // namespace game

// The relay of ad lifecycle steps and the revenue booking.
#include <cmath>

#include "engine/core/Console.h"
#include "engine/math/NumberText.h"
#include "engine/math/Rounding.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvLevelTracking.h"

namespace game {

namespace {

// Looks the record up afresh on each call and gives null when there is no level tracking or no
// level record at the moment. The pointer leads into the storage of eventLevelPlay, so use it at
// once and don't keep it: it dangles as soon as that record is reset.
LevelEvent* levelRecord() {
  OrvLevelTracking* tracking = OrvFirebase::LevelTracking();
  return tracking && tracking->eventLevelPlay ? &*tracking->eventLevelPlay : nullptr;
}

}  // namespace

// Overwrites whatever placement the adapter had filled in, and an empty optional clears it.
// Handlers take their data by value, so only the copy passed to the subscribers changes. It has to
// run before raise, or subscribers would see the adapter's value.
void Advertisements::Stamp(AdEventData& data, const std::optional<std::string>& placement) const {
  data.AdPlacement = placement;
}

// The pointer to member picks which counter of the record moves, so one function serves all
// formats. Without a level record the step is not counted at all, and nothing is kept for the next
// level.
void Advertisements::Count(int LevelEvent::*counter) {
  if (LevelEvent* record = levelRecord())
    record->*counter = engine::saturatingAdd(record->*counter, std::int64_t{1});
}

// Banner

void Advertisements::HandleBannerCallLoad(AdEventData data) {
  // Banner steps are not stamped, since no banner position is stored; AdPlacement reaches the
  // subscribers as the adapter set it.
  OnBannerCallLoad.raise(data);
}
void Advertisements::HandleBannerRequest(AdEventData data) {
  OnBannerRequest.raise(data);
}
void Advertisements::HandleBannerLoaded(AdEventData data) {
  // bannerShow moves here, on a load, and not in HandleBannerShow. Three loaded steps within one
  // level add 3.
  Count(&LevelEvent::bannerShow);
  OnBannerLoaded.raise(data);
}
void Advertisements::HandleBannerLoadFailed(AdEventData data) {
  OnBannerLoadFailed.raise(data);
}
void Advertisements::HandleBannerCallShow(AdEventData data) {
  OnBannerCallShow.raise(data);
}
void Advertisements::HandleBannerShow(AdEventData data) {
  OnBannerShow.raise(data);
}
void Advertisements::HandleBannerClicked(AdEventData data) {
  OnBannerClicked.raise(data);
}
void Advertisements::HandleBannerOpen(AdEventData data) {
  OnBannerOpen.raise(data);
}
// The per-format paid handlers only pass the step on. Level revenue, analytics and attribution are
// fed by HandlePaidEvent alone, so an adapter has to report there too for the money to be booked.
void Advertisements::HandleBannerPaid(AdEventData data) {
  OnBannerPaid.raise(data);
}

// Interstitial

void Advertisements::HandleInterstitialCallLoad(AdEventData data) {
  // The placement is whatever positionShowInterstitial holds when the step arrives. A load step
  // can therefore carry the position of an earlier show, or none if no position has been stored
  // yet.
  Stamp(data, positionShowInterstitial);
  OnInterCallLoad.raise(data);
}
void Advertisements::HandleInterstitialRequest(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterRequest.raise(data);
}
void Advertisements::HandleInterstitialLoaded(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterLoaded.raise(data);
}
void Advertisements::HandleInterstitialLoadFailed(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterLoadFailed.raise(data);
}
void Advertisements::HandleInterstitialCallShow(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterCallShow.raise(data);
}
void Advertisements::HandleInterstitialClicked(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterClicked.raise(data);
}
void Advertisements::HandleInterstitialOpen(AdEventData data) {
  // Counted on open, so a show that fails without opening adds nothing to interShow.
  Count(&LevelEvent::interShow);
  Stamp(data, positionShowInterstitial);
  OnInterOpen.raise(data);
  HideOverlay();
}
// A failed show ends the ad just as a close does, so it also calls DelayShowBanner and raises
// OnAdHide. It must hide the overlay itself, because the open step that normally does so may never
// have come.
void Advertisements::HandleInterstitialShowFailed(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  DelayShowBanner();
  OnInterShowFailed.raise(data);
  OnAdHide.raise(SupportedAdTypes::Interstitial);
  HideOverlay();
}
// No HideOverlay here: the open step has already called it by the time an ad that opened is
// closed.
void Advertisements::HandleInterstitialClosed(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  DelayShowBanner();
  OnInterClosed.raise(data);
  OnAdHide.raise(SupportedAdTypes::Interstitial);
}
void Advertisements::HandleInterstitialPaid(AdEventData data) {
  Stamp(data, positionShowInterstitial);
  OnInterPaid.raise(data);
}

// Rewarded

void Advertisements::HandleRewardedCallLoad(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedCallLoad.raise(data);
}
void Advertisements::HandleRewardedRequest(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedRequest.raise(data);
}
void Advertisements::HandleRewardedLoaded(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedLoaded.raise(data);
}
void Advertisements::HandleRewardedLoadFailed(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedLoadFailed.raise(data);
}
void Advertisements::HandleRewardedCallShow(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedCallShow.raise(data);
}
void Advertisements::HandleRewardedClicked(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedClicked.raise(data);
}
// Passes the reward step on and nothing more; the level's videoReward counter is moved by
// HandleRewardedClosed.
void Advertisements::HandleRewardedRecieve(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedRecieve.raise(data);
}
void Advertisements::HandleRewardedOpen(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedOpen.raise(data);
  HideOverlay();
}
void Advertisements::HandleRewardShowFailed(AdEventData data) {
  Stamp(data, positionShowRewarded);
  DelayShowBanner();
  OnRewardedShowFailed.raise(data);
  // Here the overlay is hidden before OnAdHide is raised, while the interstitial handler does it
  // last. Subscribers to OnAdHide thus run after the HideOverlay call for this format.
  HideOverlay();
  OnAdHide.raise(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedClosed(AdEventData data) {
  Stamp(data, positionShowRewarded);
  Count(&LevelEvent::videoReward);
  DelayShowBanner();
  OnRewardedClosed.raise(data);
  OnAdHide.raise(SupportedAdTypes::Rewarded);
}
void Advertisements::HandleRewardedPaid(AdEventData data) {
  Stamp(data, positionShowRewarded);
  OnRewardedPaid.raise(data);
}

// App open

void Advertisements::HandleAppOpenCallLoad(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenCallLoad.raise(data);
  // App open calls HideOverlay on the load and request steps as well, which the other formats do
  // not. A load reported while an overlay is up for another ad reaches the same call, as
  // HideOverlay is static and takes no format.
  HideOverlay();
}
void Advertisements::HandleAppOpenRequest(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenRequest.raise(data);
  HideOverlay();
}
void Advertisements::HandleAppOpenLoaded(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenLoaded.raise(data);
}
void Advertisements::HandleAppOpenLoadFailed(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenLoadFailed.raise(data);
}
void Advertisements::HandleAppOpenCallShow(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenCallShow.raise(data);
}
void Advertisements::HandleAppOpenClicked(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenClicked.raise(data);
}
void Advertisements::HandleAppOpenOpen(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenOpen.raise(data);
  HideOverlay();
}
void Advertisements::HandleAppOpenShowFailed(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  DelayShowBanner();
  HideOverlay();
  // OnAdHide comes before OnAppOpenShowFailed, the reverse of the other two full-screen formats.
  // Code that listens to both must not rely on one common order.
  OnAdHide.raise(SupportedAdTypes::AppOpen);
  OnAppOpenShowFailed.raise(data);
}
void Advertisements::HandleAppOpenClosed(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  // aoaShow moves on close, unlike interShow, which moves on open. The count goes to the level
  // record that is current when the ad closes.
  Count(&LevelEvent::aoaShow);
  DelayShowBanner();
  OnAppOpenClosed.raise(data);
  OnAdHide.raise(SupportedAdTypes::AppOpen);
}
void Advertisements::HandleAppOpenPaid(AdEventData data) {
  Stamp(data, positionShowAppOpen);
  OnAppOpenPaid.raise(data);
}

// Native

void Advertisements::HandleNativeCallLoad(AdEventData data) {
  // Native steps carry positionShowNativeAd and touch neither the overlay nor the delayed banner,
  // which only the full-screen formats use.
  Stamp(data, positionShowNativeAd);
  OnNativeCallLoad.raise(data);
}
void Advertisements::HandleNativeRequest(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativenRequest.raise(data);
}
void Advertisements::HandleNativeLoaded(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativeLoaded.raise(data);
}
void Advertisements::HandleNativeAdLoadFailed(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativeLoadFailed.raise(data);
}
void Advertisements::HandleNativeAdCallShow(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativeCallShow.raise(data);
}
void Advertisements::HandleNativeOpen(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativeOpen.raise(data);
}
void Advertisements::HandleNativeClicked(AdEventData data) {
  Stamp(data, positionShowNativeAd);
  OnNativeClicked.raise(data);
}
// Takes no event data, so its subscribers get no placement. This is where nativeShow is counted;
// HandleNativeOpen leaves it alone.
void Advertisements::HandNativeShowing() {
  Count(&LevelEvent::nativeShow);
  OnNativeShowing.raise();
}

// MREC

void Advertisements::HandleMrecCreate(AdEventData data) {
  OnMrecCreate.raise(data);
}
void Advertisements::HandleMrecLoad(AdEventData data) {
  OnMrecLoad.raise(data);
}
void Advertisements::HandleMrecLoaded(AdEventData data) {
  // As with banners, the level counter follows the loaded step, and HandleMrecOpened adds nothing.
  Count(&LevelEvent::mrecShow);
  OnMrecLoaded.raise(data);
}
void Advertisements::HandleMrecLoadFailed(AdEventData data) {
  OnMrecLoadFailed.raise(data);
}
void Advertisements::HandleMrecClicked(AdEventData data) {
  OnMrecClicked.raise(data);
}
void Advertisements::HandleMrecPaid(AdEventData data) {
  OnMrecPaid.raise(data);
}
void Advertisements::HandleMrecOpened(AdEventData data) {
  OnMrecOpened.raise(data);
}
void Advertisements::HandleMrecClosed(AdEventData data) {
  OnMrecClosed.raise(data);
}

// Revenue

void Advertisements::HandlePaidEvent(SupportedAdvertisers advertiser, SupportedAdTypes adType,
                                     const AdPaidData& paidData) {
  std::string network(engine::enumName(advertiser));
  std::string format(engine::enumName(adType));
  // Raised ahead of the value check, so subscribers also receive values that are not booked, such
  // as -1 or NaN, and have to test for them.
  if (!OnPaid.empty()) OnPaid.raise(network, format, paidData);
  // An unknown revenue (MAX reports -1) is no revenue: booking it would subtract.
  if (!std::isfinite(paidData.Value) || paidData.Value < 0) {
    // The isfinite test is needed beside the sign test because NaN < 0 is false. A single NaN
    // added to revenueInLevel would turn the sum into NaN for good.
    engine::console::warning("Mobile Ads: " + network + " " + format + " paid value " +
                             engine::formatFloat(paidData.Value) + " is not booked");
    return;
  }
  // A value of 0 passes the check and is still reported below. The sum takes Value as it is,
  // without looking at CurrencyCode: 0.5 plus a paid 0.25 gives 0.75.
  if (LevelEvent* record = levelRecord()) record->revenueInLevel += paidData.Value;
  // The level record, analytics and attribution are each tested on their own, so a missing one
  // skips only its own booking.
  if (OrvAnalytics* analytics = OrvFirebase::Analytics())
    analytics->LogAdImpression(network, format, paidData.Mediation, paidData.AdUnit, paidData.Value,
                               paidData.MicroValue, paidData.CurrencyCode);
  // The argument order differs from LogAdImpression: mediation comes before format, the ad unit
  // goes last, and MicroValue is not passed.
  if (OrvAdjust* adjust = OrvFirebase::Adjust())
    adjust->LogRevenue(network, paidData.Mediation, format, paidData.Value, paidData.CurrencyCode,
                       paidData.AdUnit);
}

}  // namespace game

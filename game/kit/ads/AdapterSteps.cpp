/*
 * Supplies the stateless helpers with which adapters time their ads and report to the host. A
 * record made by step goes through relay to the host method that hostSteps names for the format.
 * Stamps taken with now feed millisSince, and backOff turns a retry count into a delay in seconds.
 */
#include "game/kit/ads/AdapterSteps.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/math/Rounding.h"
#include "game/kit/ads/DeviceUtility.h"
#include "game/kit/core/OrvCommon.h"

namespace game::adapter {

float now() {
  return static_cast<float>(engine::Engine::current().time().realtimeSinceStartup());
}

// A stamp of 2.0 read at 3.5 gives 1500. The -1 a format starts with gives 0, not the time since
// start-up.
std::int32_t millisSince(float stamp, float now) {
  if (stamp < 0) return 0;
  return engine::floatToIntSaturating((now - stamp) * 1000.0f);
}

AdEventData step(const char* network, std::string action, const std::string& unit,
                 std::optional<std::string> source) {
  AdEventData d;
  d.AdPlatForm = network;
  d.AdAction = std::move(action);
  d.AdUnitName = unit;
  d.AdSource = std::move(source);
  return d;
}

// The entries are positional and must follow the field order of HostSteps: callLoad, request,
// loaded, loadFailed, callShow, open, clicked, showFailed, closed, paid. A swapped pair still
// compiles, since all relays have one type, and would report the wrong step. The tables are
// static, so the returned reference stays valid.
const HostSteps& hostSteps(SupportedAdTypes format) {
  using H = AdapterHost;
  static const HostSteps banner{&H::HandleBannerCallLoad,
                                &H::HandleBannerRequest,
                                &H::HandleBannerLoaded,
                                &H::HandleBannerLoadFailed,
                                nullptr,
                                &H::HandleBannerOpen,
                                &H::HandleBannerClicked,
                                nullptr,
                                nullptr,
                                &H::HandleBannerPaid};
  static const HostSteps interstitial{
      &H::HandleInterstitialCallLoad, &H::HandleInterstitialRequest,
      &H::HandleInterstitialLoaded,   &H::HandleInterstitialLoadFailed,
      &H::HandleInterstitialCallShow, &H::HandleInterstitialOpen,
      &H::HandleInterstitialClicked,  &H::HandleInterstitialShowFailed,
      &H::HandleInterstitialClosed,   &H::HandleInterstitialPaid};
  static const HostSteps rewarded{&H::HandleRewardedCallLoad, &H::HandleRewardedRequest,
                                  &H::HandleRewardedLoaded,   &H::HandleRewardedLoadFailed,
                                  &H::HandleRewardedCallShow, &H::HandleRewardedOpen,
                                  &H::HandleRewardedClicked,  &H::HandleRewardShowFailed,
                                  &H::HandleRewardedClosed,   &H::HandleRewardedPaid};
  static const HostSteps appOpen{&H::HandleAppOpenCallLoad, &H::HandleAppOpenRequest,
                                 &H::HandleAppOpenLoaded,   &H::HandleAppOpenLoadFailed,
                                 &H::HandleAppOpenCallShow, &H::HandleAppOpenOpen,
                                 &H::HandleAppOpenClicked,  &H::HandleAppOpenShowFailed,
                                 &H::HandleAppOpenClosed,   &H::HandleAppOpenPaid};
  // Native has no relay for a failed show, a close or a payment, so those three stay null and
  // relay drops them.
  static const HostSteps native{&H::HandleNativeCallLoad,
                                &H::HandleNativeRequest,
                                &H::HandleNativeLoaded,
                                &H::HandleNativeAdLoadFailed,
                                &H::HandleNativeAdCallShow,
                                &H::HandleNativeOpen,
                                &H::HandleNativeClicked,
                                nullptr,
                                nullptr,
                                nullptr};
  // Every relay is null here, so callers can use the table of an unserved format without a check.
  static const HostSteps none{};
  switch (format) {
    case SupportedAdTypes::Banner:
      return banner;
    case SupportedAdTypes::Interstitial:
      return interstitial;
    case SupportedAdTypes::Rewarded:
      return rewarded;
    case SupportedAdTypes::AppOpen:
      return appOpen;
    case SupportedAdTypes::Native:
      return native;
    default:
      return none;
  }
}

// Both null cases end quietly: an adapter whose object has no host, and a format without that
// step.
void relay(AdapterHost* host, HostSteps::Relay step, AdEventData data) {
  if (host && step) (host->*step)(std::move(data));
}

bool online() {
  return OrvCommon::Instance().IsInternetAvailability();
}

std::string testDeviceId(bool enableTestAllDevice) {
  return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : std::string();
}

// With constant 5 and unit 1, reload 3 waits 5 + 8 = 13 seconds; from reload 6 on the wait stays
// at 5 + 64 = 69. The count must not be negative, as it is a shift distance.
float backOff(float constant, std::int32_t count, float unit) {
  return constant + unit * static_cast<float>(1 << std::min<std::int32_t>(6, count));
}

}  // namespace game::adapter

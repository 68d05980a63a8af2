#pragma once
// The MAX SDK's events, per format (MaxSdkCallbacks::get() for the current engine). Every
// event runs from the main-thread queue, never inside the call that causes it, and names
// the ad unit it concerns.
#include <string>

#include "engine/core/Event.h"

namespace sdk::max {

struct SdkConfiguration {
  std::string countryCode;  // two letters; empty until the SDK has started
};

struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "BANNER", "INTER", "REWARDED", "APPOPEN"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;         // the show's placement; empty for loads and banners without one
  double revenue = 0;            // in USD; -1 when unknown
  std::string revenuePrecision;  // "exact", "estimated", "publisher_defined" or "undefined"
};

enum class ErrorCode : int {
  Unspecified = -1,
  NoFill = 204,
  AdLoadFailed = -5001,
  AdDisplayFailed = -4205,
  NetworkError = -1000,
  NetworkTimeout = -1001,
  NoNetwork = -1009,
  FullscreenAdAlreadyShowing = -23,
  FullscreenAdNotReady = -24,
};
std::string errorCodeName(ErrorCode code);  // "NoFill", ...; the number for other codes

struct ErrorInfo {
  ErrorCode code = ErrorCode::Unspecified;
  std::string message;
};

struct Reward {
  std::string label;
  int amount = 0;
};

using UnitEvent = engine::Event<const std::string&, const AdInfo&>;
using UnitErrorEvent = engine::Event<const std::string&, const ErrorInfo&>;

struct FullScreenCallbacks {
  UnitEvent onAdLoadedEvent;
  UnitErrorEvent onAdLoadFailedEvent;
  UnitEvent onAdDisplayedEvent;
  engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> onAdDisplayFailedEvent;
  UnitEvent onAdHiddenEvent;
  UnitEvent onAdClickedEvent;
  UnitEvent onAdRevenuePaidEvent;
};

struct RewardedCallbacks : FullScreenCallbacks {
  engine::Event<const std::string&, const Reward&, const AdInfo&> onAdReceivedRewardEvent;
};

struct BannerCallbacks {
  UnitEvent onAdLoadedEvent;  // again at every refresh that fills
  UnitErrorEvent onAdLoadFailedEvent;
  UnitEvent onAdClickedEvent;
  UnitEvent onAdRevenuePaidEvent;  // at each impression
};

// Medium rectangles are never created here: these events exist and are never raised.
struct MRecCallbacks {
  UnitEvent onAdLoadedEvent;
  UnitErrorEvent onAdLoadFailedEvent;
  UnitEvent onAdClickedEvent;
  UnitEvent onAdRevenuePaidEvent;
  UnitEvent onAdExpandedEvent;
  UnitEvent onAdCollapsedEvent;
};

struct MaxSdkCallbacks {
  engine::Event<const SdkConfiguration&> onSdkInitializedEvent;
  FullScreenCallbacks interstitial;
  FullScreenCallbacks appOpen;
  RewardedCallbacks rewarded;
  BannerCallbacks banner;
  MRecCallbacks mrec;

  static MaxSdkCallbacks& get();  // the current engine's
};

}  // namespace sdk::max

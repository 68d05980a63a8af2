#pragma once
// A full-screen interstitial ad.
#include "sdk/admob/FullScreenAd.h"

namespace sdk::admob {

class InterstitialAd : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error)>;
  // Loads one ad; `onLoaded` gets the ad, or none and the error, after the latency.
  static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  void show();  // opens it (or reports a failure) on a later frame

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace sdk::admob

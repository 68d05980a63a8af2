#pragma once
// A full-screen rewarded ad: the reward callback of show() runs when the user earned it.
#include "sdk/admob/FullScreenAd.h"

namespace sdk::admob {

class RewardedAd : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<RewardedAd> ad, std::optional<LoadAdError> error)>;
  // Loads one ad; `onLoaded` gets the ad, or none and the error, after the latency.
  static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  // Opens it on a later frame; `onUserEarnedReward` runs just before the close when earned.
  void show(std::function<void(const Reward&)> onUserEarnedReward);

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace sdk::admob

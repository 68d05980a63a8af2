/*
 * Adapts the generic full-screen loading and presenting to rewarded ads: load() supplies a factory
 * and a typed callback to startLoad(), and show() hands the reward callback on to present().
 */
#include "sdk/admob/RewardedAd.h"

namespace sdk::admob {

void RewardedAd::load(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoaded) {
  startLoad(
      AdFormat::Rewarded, adUnitId, request,
      [](std::string unitId, std::optional<ResponseInfo> info,
         AdValue value) -> std::shared_ptr<FullScreenAd> {
        return std::shared_ptr<RewardedAd>(new RewardedAd(AdFormat::Rewarded, std::move(unitId),
                                                          std::move(info), std::move(value)));
      },
      [onLoaded = std::move(onLoaded)](std::shared_ptr<FullScreenAd> ad,
                                       std::optional<LoadAdError> error) {
        // The factory above builds a RewardedAd, so the downcast holds; a null pointer stays null.
        if (onLoaded) onLoaded(std::static_pointer_cast<RewardedAd>(ad), std::move(error));
      });
}

void RewardedAd::show(std::function<void(const Reward&)> onUserEarnedReward) {
  present(std::move(onUserEarnedReward));
}

}  // namespace sdk::admob

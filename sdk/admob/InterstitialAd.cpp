/*
 * Binds the shared full-screen load and show to the interstitial format, supplying the maker and a
 * typed callback.
 */
#include "sdk/admob/InterstitialAd.h"

namespace sdk::admob {

void InterstitialAd::load(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback onLoaded) {
  startLoad(
      AdFormat::Interstitial, adUnitId, request,
      [](std::string unitId, std::optional<ResponseInfo> info,
         AdValue value) -> std::shared_ptr<FullScreenAd> {
        // Plain new is needed because the inherited constructor is not public, which rules out
        // make_shared.
        return std::shared_ptr<InterstitialAd>(new InterstitialAd(
            AdFormat::Interstitial, std::move(unitId), std::move(info), std::move(value)));
      },
      [onLoaded = std::move(onLoaded)](std::shared_ptr<FullScreenAd> ad,
                                       std::optional<LoadAdError> error) {
        if (onLoaded) onLoaded(std::static_pointer_cast<InterstitialAd>(ad), std::move(error));
      });
}

void InterstitialAd::show() {
  // The null callback means an earned reward in the outcome is ignored.
  present(nullptr);
}

}  // namespace sdk::admob

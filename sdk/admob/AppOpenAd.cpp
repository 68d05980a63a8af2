/*
 * Binds the shared full-screen load and show to the app-open format, supplying the maker and a
 * typed callback.
 */
#include "sdk/admob/AppOpenAd.h"

namespace sdk::admob {

void AppOpenAd::load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded) {
  startLoad(
      AdFormat::AppOpen, adUnitId, request,
      [](std::string unitId, std::optional<ResponseInfo> info,
         AdValue value) -> std::shared_ptr<FullScreenAd> {
        return std::shared_ptr<AppOpenAd>(
            new AppOpenAd(AdFormat::AppOpen, std::move(unitId), std::move(info), std::move(value)));
      },
      [onLoaded = std::move(onLoaded)](std::shared_ptr<FullScreenAd> ad,
                                       std::optional<LoadAdError> error) {
        // The downcast holds because the maker above built this type; a failed load's null stays
        // null.
        if (onLoaded) onLoaded(std::static_pointer_cast<AppOpenAd>(ad), std::move(error));
      });
}

void AppOpenAd::show() {
  // Without a reward callback, present() skips the reward step.
  present(nullptr);
}

}  // namespace sdk::admob

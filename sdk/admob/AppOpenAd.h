#pragma once
// A full-screen app-open ad. Its request goes out as it is given (the kit sends a plain one).
#include "sdk/admob/FullScreenAd.h"

namespace sdk::admob {

class AppOpenAd : public FullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error)>;
  // Loads one ad; `onLoaded` gets the ad, or none and the error, after the latency.
  static void load(const std::string& adUnitId, const AdRequest& request, LoadCallback onLoaded);
  void show();  // opens it (or reports a failure) on a later frame

 private:
  using FullScreenAd::FullScreenAd;
};

}  // namespace sdk::admob

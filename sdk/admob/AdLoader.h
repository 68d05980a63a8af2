#pragma once
// Loads native ads for a unit. Events run from the main-thread queue, never inside the
// call that causes them; none arrives once the loader is gone.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/admob/AdError.h"
#include "sdk/admob/AdRequest.h"
#include "sdk/admob/NativeAd.h"

namespace sdk::admob {

class AdLoader : public std::enable_shared_from_this<AdLoader> {
 public:
  class Builder {
   public:
    explicit Builder(std::string adUnitId) : unitId_(std::move(adUnitId)) {}
    Builder& forNativeAd() { return native_ = true, *this; }
    std::shared_ptr<AdLoader> build() const;

   private:
    std::string unitId_;
    bool native_ = false;
  };

  // Events
  engine::Event<const std::shared_ptr<NativeAd>&> onNativeAdLoaded;
  engine::Event<const LoadAdError&> onAdFailedToLoad;
  engine::Event<> onNativeAdClicked;  // a tap on a registered view; opening follows
  engine::Event<> onNativeAdOpening;  // the ad's destination opens
  engine::Event<> onNativeAdClosed;   // the user is back

  void loadAd(const AdRequest& request);  // each load hands over a new ad, or an error
  const std::string& adUnitId() const { return unitId_; }

 private:
  AdLoader(std::string adUnitId, bool native) : unitId_(std::move(adUnitId)), native_(native) {}
  friend class NativeAd;
  void clicked();

  std::string unitId_;
  bool native_;
};

}  // namespace sdk::admob

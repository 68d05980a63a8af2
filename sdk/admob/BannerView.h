#pragma once
// A banner view at the top or bottom of the screen. It is visible from creation until
// hidden; each loadAd() asks for a new ad, and the impression (with its paid event) comes
// once a loaded ad is visible. Events run from the main-thread queue, never inside the call
// that causes them; none arrives once the view is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "sdk/admob/AdError.h"
#include "sdk/admob/AdRequest.h"
#include "sdk/admob/AdSize.h"
#include "sdk/admob/AdValue.h"

namespace sdk::admob {

enum class AdPosition { Top, Bottom };
const char* positionName(AdPosition position);  // "Top", "Bottom"

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  static std::shared_ptr<BannerView> create(std::string adUnitId, AdSize size, AdPosition position);

  // Events
  engine::Event<> onBannerAdLoaded;
  engine::Event<const LoadAdError&> onBannerAdLoadFailed;
  engine::Event<> onAdImpressionRecorded;
  engine::Event<> onAdClicked;
  engine::Event<const AdValue&> onAdPaid;  // with each impression

  void loadAd(const AdRequest& request);  // a newer load replaces one under way
  void show();
  void hide();
  void destroy();
  float getHeightInPixels() const;              // the size's height at the screen density
  const ResponseInfo* getResponseInfo() const;  // of the last loaded ad; none before

  // State (the simulator and tests)
  const std::string& adUnitId() const { return unitId_; }
  const AdSize& size() const { return size_; }  // width and height resolved in dp
  AdPosition position() const { return position_; }
  bool isLoaded() const { return loaded_ && !destroyed_; }
  bool isVisible() const { return visible_ && !destroyed_; }
  bool isDestroyed() const { return destroyed_; }
  void click();  // the user taps it (AdSimulator::clickBanner)

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  void impression();
  std::string eventName(const char* event) const;

  std::string unitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = true;
  bool loaded_ = false;
  bool destroyed_ = false;
  bool impressionDue_ = false;  // loaded while hidden: the impression waits for show()
  std::uint64_t load_ = 0;      // the load whose answer counts
  std::shared_ptr<ResponseInfo> responseInfo_;
  AdValue value_;
};

}  // namespace sdk::admob

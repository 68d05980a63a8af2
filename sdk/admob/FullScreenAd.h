#pragma once
// What interstitial, rewarded and app-open ads share: a loaded ad, shown at most once,
// with its content events. Events run from the main-thread queue, never inside the call
// that causes them; none arrives once the ad is destroyed.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/admob/AdError.h"
#include "sdk/admob/AdRequest.h"
#include "sdk/admob/AdSimulator.h"
#include "sdk/admob/AdValue.h"

namespace sdk::admob {

struct Reward {
  std::string type;
  double amount = 0;
};

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Events
  engine::Event<const AdValue&> onAdPaid;                     // at the impression
  engine::Event<> onAdFullScreenContentOpened;                // the ad covers the screen
  engine::Event<> onAdFullScreenContentClosed;                // the user closed it
  engine::Event<const AdError&> onAdFullScreenContentFailed;  // it could not be shown
  engine::Event<> onAdClicked;

  bool canShowAd() const { return !shown_ && !destroyed_; }  // loaded, not yet shown
  void destroy();                                            // no event arrives after this
  // None once destroyed, or when the server sent none.
  const ResponseInfo* getResponseInfo() const {
    return destroyed_ || !responseInfo_ ? nullptr : &*responseInfo_;
  }
  const std::string& adUnitId() const { return unitId_; }
  AdFormat format() const { return format_; }

 protected:
  FullScreenAd(AdFormat format, std::string unitId, std::optional<ResponseInfo> info, AdValue value)
      : format_(format),
        unitId_(std::move(unitId)),
        responseInfo_(std::move(info)),
        value_(std::move(value)) {}

  using Made = std::function<std::shared_ptr<FullScreenAd>(
      std::string unitId, std::optional<ResponseInfo> info, AdValue value)>;
  using Done = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<LoadAdError>)>;
  // Records the load and answers `done` after the simulated latency, with a made ad or an error.
  static void startLoad(AdFormat format, const std::string& unitId, const AdRequest& request,
                        Made make, Done done);
  void present(std::function<void(const Reward&)> onReward);

 private:
  std::string eventName(const char* event) const;

  AdFormat format_;
  std::string unitId_;
  std::optional<ResponseInfo> responseInfo_;
  AdValue value_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk::admob

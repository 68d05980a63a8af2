#pragma once
// What the simulated ads SDK answers, and the record of every call it receives
// (engine.service<AdSimulator>(), or simulator() for the current engine).
//
// Loads and shows follow sdk/common/AdScript.h: the next scripted outcome of the format,
// else one drawn from the format's profile with the engine's random source; offline, a
// load fails with code 2 "Network error.". The program's profiles come from the "admob"
// section of sdk/simulation.json; absent members keep the defaults of AdScript.cpp.
//
// Timing: a load completes after its latency in real seconds. A show that succeeds opens
// on the next frame (opened, then paid), may be clicked halfway, and closes after its time
// on screen (a rewarded ad earns its reward just before it closes). A show that fails
// reports the failure on the next frame. Everything runs from the main-thread queue.
// A load scripted withoutResponseInfo() gives an ad whose getResponseInfo() is none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "sdk/admob/AdValue.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/admob/ResponseInfo.h"
#include "sdk/common/AdScript.h"

namespace engine {
class Engine;
}

namespace sdk::admob {

class BannerView;
class NativeAd;

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Native };
inline constexpr int kFormatCount = 5;
const char* formatName(
    AdFormat format);  // "banner", "interstitial", "rewarded", "appOpen", "native"

struct LoadOutcome : AdLoadOutcome<LoadOutcome, int, AdValue> {
  LoadOutcome() : AdLoadOutcome(3, "No fill.") {}  // 3 is no fill
  bool withResponseInfo = true;  // false: the loaded ad has no response information

  static LoadOutcome noNetwork() { return noFill(2, "Network error."); }
  LoadOutcome& paying(std::int64_t micros, std::string currency = "USD");
  LoadOutcome& withoutResponseInfo() { return withResponseInfo = false, *this; }
};

using ShowOutcome = AdShowOutcome<int, 0>;  // 0 is an internal error

// Defaults for a format's unscripted loads and shows; impressions pay in micros.
struct FormatProfile : AdProfile<int> {
  explicit FormatProfile(const AdFormatDefaults& defaults = {});
  std::int64_t microsMin, microsMax;
};

class AdSimulator
    : public AdScript<AdFormat, kFormatCount, LoadOutcome, ShowOutcome, FormatProfile> {
 public:
  explicit AdSimulator(engine::Engine& engine);

  // Reads a settings section ({"initLatency", "adapters", "adSources", "currency",
  // "precision", "density", "reward", "formats": {<format>: profile}}); a bad member keeps
  // its default, with one console warning.
  void configure(const engine::Json& section);

  // Scripting (tests), besides scriptLoad, scriptShow and profile
  void setInitLatency(double seconds) { initLatencyMin_ = initLatencyMax_ = seconds; }
  void setAdapterStatuses(std::vector<AdapterStatus> statuses) { adapters_ = std::move(statuses); }
  void setAdSources(std::vector<std::string> names) { setSources(std::move(names)); }
  void setCurrency(std::string code) { currency_ = std::move(code); }
  void setPrecision(PrecisionType precision) { precision_ = precision; }
  void setDensity(float pixelsPerDp);  // screen density for banner sizes; above 0
  void setReward(std::string type, double amount);
  // The user taps the newest loaded, visible banner / a registered view of the newest
  // native ad; false (and one warning) when there is none.
  bool clickBanner();
  bool clickNativeAd();

  // Used by the SDK's classes, besides nextLoad, nextShow, post and logEvent
  double initLatency();
  const std::vector<AdapterStatus>& adapterStatuses() const { return adapters_; }
  // What the server answers for a load: a new response id, and the serving source when filled.
  ResponseInfo responseInfo(const LoadOutcome& outcome);
  std::uint64_t nextNativeNumber() { return ++natives_; }  // tells native ads apart
  float density() const { return density_; }
  const std::string& rewardType() const { return rewardType_; }
  double rewardAmount() const { return rewardAmount_; }
  void trackBanner(const std::shared_ptr<BannerView>& view);
  void trackNativeAd(const std::shared_ptr<NativeAd>& ad);

  // Start-up state (MobileAds)
  RequestConfiguration requestConfiguration;
  enum class Start { NotStarted, Starting, Started } start = Start::NotStarted;
  double startedAt = 0;  // real time the adapters report

 private:
  AdValue drawValue(const FormatProfile& profile) override;

  double initLatencyMin_ = 0.5, initLatencyMax_ = 1.0;
  std::vector<AdapterStatus> adapters_;
  std::string currency_ = "USD";
  PrecisionType precision_ = PrecisionType::Estimated;
  float density_ = 3.0f;
  std::string rewardType_ = "Reward";
  double rewardAmount_ = 1;
  std::uint64_t responses_ = 0;
  std::uint64_t natives_ = 0;
  std::vector<std::weak_ptr<BannerView>> banners_;
  std::vector<std::weak_ptr<NativeAd>> nativeAds_;
};

AdSimulator& simulator();  // the current engine's

}  // namespace sdk::admob

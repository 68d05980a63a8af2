#pragma once
// What the simulated ads SDK answers, and the record of every call it receives
// (engine.service<AdSimulator>(), or simulator() for the current engine).
//
// Each load and show takes the next scripted outcome of its format; without one it is
// drawn from the format's profile with the engine's random source (one draw per open
// choice: a rate strictly between 0 and 1, a range wider than a point), so a seed fixes
// the run. The program's profiles come from the "admob" section of sdk/simulation.json;
// absent members keep the defaults below.
//
// Timing: a load completes after its latency in real seconds. A show that succeeds opens
// on the next frame (opened, then paid), may be clicked halfway, and closes after its time
// on screen (a rewarded ad earns its reward just before it closes). A show that fails
// reports the failure on the next frame. Everything runs from the main-thread queue.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "sdk/admob/AdValue.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/common/Recorder.h"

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

struct LoadOutcome {
  bool fill = true;
  int errorCode = 3;  // of a failed load; 3 is no fill
  std::string errorMessage = "No fill.";
  std::optional<double> latency;  // real seconds; the profile's when none
  std::string adSource;           // the serving ad source; one of the profile's when empty
  std::optional<AdValue> value;   // what each impression pays; drawn from the profile when none

  static LoadOutcome filled() { return {}; }
  static LoadOutcome noFill(int code, std::string message);
  LoadOutcome& after(double seconds) { return latency = seconds, *this; }
  LoadOutcome& from(std::string source) { return adSource = std::move(source), *this; }
  LoadOutcome& paying(std::int64_t micros, std::string currency = "USD");
};

struct ShowOutcome {
  bool shown = true;
  int errorCode = 0;  // of a failed show; 0 is an internal error
  std::string errorMessage;
  bool rewardEarned = true;        // rewarded ads only
  bool clicked = false;            // the user taps the ad halfway through
  std::optional<double> onScreen;  // real seconds until the user closes it; the profile's when none

  static ShowOutcome success() { return {}; }
  static ShowOutcome failure(int code, std::string message);
  ShowOutcome& withoutReward() { return rewardEarned = false, *this; }
  ShowOutcome& withClick() { return clicked = true, *this; }
  ShowOutcome& closedAfter(double seconds) { return onScreen = seconds, *this; }
};

// Defaults for a format's unscripted loads and shows.
struct FormatProfile {
  double fillRate = 0.85;
  double latencyMin = 1.0, latencyMax = 2.0;  // real seconds
  int noFillCode = 3;
  std::string noFillMessage = "No fill.";
  double showFailRate = 0.0;
  int showFailCode = 0;
  std::string showFailMessage = "Internal error.";
  double clickRate = 0.0;
  double rewardRate = 1.0;
  double onScreenMin = 5.0, onScreenMax = 5.0;  // real seconds
  std::int64_t microsMin = 1000, microsMax = 1000;
};

class AdSimulator {
 public:
  explicit AdSimulator(engine::Engine& engine);

  // Reads a settings section ({"initLatency", "adapters", "adSources", "currency",
  // "precision", "density", "reward", "formats": {<format>: profile}}); a bad member keeps
  // its default, with one console warning.
  void configure(const engine::Json& section);

  // Scripting (tests)
  void scriptLoad(AdFormat format, LoadOutcome outcome);  // queued per format
  void scriptShow(AdFormat format, ShowOutcome outcome);  // queued per format
  FormatProfile& profile(AdFormat format) { return profiles_[static_cast<int>(format)]; }
  void setInitLatency(double seconds) { initLatencyMin_ = initLatencyMax_ = seconds; }
  void setAdapterStatuses(std::vector<AdapterStatus> statuses) { adapters_ = std::move(statuses); }
  void setAdSources(std::vector<std::string> names);  // default sources; at least one
  void setCurrency(std::string code) { currency_ = std::move(code); }
  void setPrecision(PrecisionType precision) { precision_ = precision; }
  void setDensity(float pixelsPerDp);  // screen density for banner sizes; above 0
  void setReward(std::string type, double amount);
  // The user taps the newest loaded, visible banner / a registered view of the newest
  // native ad; false (and one warning) when there is none.
  bool clickBanner();
  bool clickNativeAd();

  Recorder& recorder() { return recorder_; }

  // Used by the SDK's classes
  struct Load {
    LoadOutcome outcome;  // every optional member filled in
    double latency = 0;
  };
  Load nextLoad(AdFormat format);
  ShowOutcome nextShow(AdFormat format);  // onScreen filled in
  double initLatency();
  const std::vector<AdapterStatus>& adapterStatuses() const { return adapters_; }
  std::string nextResponseId();
  std::uint64_t nextNativeNumber() { return ++natives_; }  // tells native ads apart
  float density() const { return density_; }
  const std::string& rewardType() const { return rewardType_; }
  double rewardAmount() const { return rewardAmount_; }
  void post(double seconds, std::function<void()> task);  // from the main-thread queue
  void logEvent(const std::string& text);                 // one console line per event delivered
  void trackBanner(const std::shared_ptr<BannerView>& view);
  void trackNativeAd(const std::shared_ptr<NativeAd>& ad);

  // Start-up state (MobileAds)
  RequestConfiguration requestConfiguration;
  enum class Start { NotStarted, Starting, Started } start = Start::NotStarted;
  double startedAt = 0;  // real time the adapters report

 private:
  engine::Engine& engine_;
  Recorder recorder_{"admob"};
  std::array<FormatProfile, kFormatCount> profiles_;
  std::array<std::deque<LoadOutcome>, kFormatCount> loads_;
  std::array<std::deque<ShowOutcome>, kFormatCount> shows_;
  double initLatencyMin_ = 0.5, initLatencyMax_ = 1.0;
  std::vector<AdapterStatus> adapters_;
  std::vector<std::string> sources_{"AdMob Network"};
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

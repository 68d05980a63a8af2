#pragma once
// What the simulated MAX SDK answers (engine.service<MaxSimulator>(), or simulator() for
// the current engine), the state behind MaxSdk, and the record of every call.
//
// Each load and show takes the next scripted outcome of its format; without one it is drawn
// from the format's profile with the engine's random source (one draw per open choice), so a
// seed fixes the run. The program's profiles come from the "max" section of
// sdk/simulation.json; absent members keep the defaults below.
//
// Timing: a load completes after its latency in real seconds. A show that succeeds is
// displayed on the next frame (displayed, then revenue paid), may be clicked halfway, and is
// hidden after its time on screen (a rewarded ad grants its reward just before). A banner
// loads when created and again every refresh interval while it is shown; each fill raises
// the loaded event, and each fill that is on screen pays once.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "sdk/common/Recorder.h"
#include "sdk/max/MaxSdk.h"
#include "sdk/max/MaxSdkCallbacks.h"

namespace engine {
class Engine;
}

namespace sdk::max {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
inline constexpr int kFormatCount = 4;
const char* formatName(AdFormat format);     // "banner", "interstitial", "rewarded", "appOpen"
const char* adFormatLabel(AdFormat format);  // AdInfo::adFormat: "BANNER", "INTER", ...

struct LoadOutcome {
  bool fill = true;
  ErrorCode errorCode = ErrorCode::NoFill;  // of a failed load
  std::string errorMessage = "No Fill";
  std::optional<double> latency;  // real seconds; the profile's when none
  std::string networkName;        // the serving network; one of the profile's when empty
  std::optional<double> revenue;  // USD per impression; drawn from the profile when none

  static LoadOutcome filled() { return {}; }
  static LoadOutcome noFill(ErrorCode code, std::string message);
  LoadOutcome& after(double seconds) { return latency = seconds, *this; }
  LoadOutcome& from(std::string network) { return networkName = std::move(network), *this; }
  LoadOutcome& paying(double usd) { return revenue = usd, *this; }
};

struct ShowOutcome {
  bool shown = true;
  ErrorCode errorCode = ErrorCode::AdDisplayFailed;  // of a failed show
  std::string errorMessage;
  bool rewardEarned = true;        // rewarded ads only
  bool clicked = false;            // the user taps the ad halfway through
  std::optional<double> onScreen;  // real seconds until the user closes it; the profile's when none

  static ShowOutcome success() { return {}; }
  static ShowOutcome failure(ErrorCode code, std::string message);
  ShowOutcome& withoutReward() { return rewardEarned = false, *this; }
  ShowOutcome& withClick() { return clicked = true, *this; }
  ShowOutcome& closedAfter(double seconds) { return onScreen = seconds, *this; }
};

// Defaults for a format's unscripted loads and shows.
struct FormatProfile {
  double fillRate = 0.85;
  double latencyMin = 1.0, latencyMax = 2.0;  // real seconds
  ErrorCode noFillCode = ErrorCode::NoFill;
  std::string noFillMessage = "No Fill";
  double showFailRate = 0.0;
  ErrorCode showFailCode = ErrorCode::AdDisplayFailed;
  std::string showFailMessage = "Ad failed to display.";
  double clickRate = 0.0;
  double rewardRate = 1.0;
  double onScreenMin = 5.0, onScreenMax = 5.0;    // real seconds
  double revenueMin = 0.001, revenueMax = 0.001;  // USD per impression
};

class MaxSimulator {
 public:
  explicit MaxSimulator(engine::Engine& engine);

  // Reads a settings section ({"initLatency", "countryCode", "tablet", "bannerRefreshSeconds",
  // "networks", "revenuePrecision", "reward", "formats": {<format>: profile}}); a bad member
  // keeps its default, with one console warning.
  void configure(const engine::Json& section);

  // Scripting (tests)
  void scriptLoad(AdFormat format, LoadOutcome outcome);  // queued per format
  void scriptShow(AdFormat format, ShowOutcome outcome);  // queued per format
  FormatProfile& profile(AdFormat format) { return profiles_[static_cast<int>(format)]; }
  void setInitLatency(double seconds) { initMin_ = initMax_ = seconds; }
  void setCountryCode(std::string code) { countryCode_ = std::move(code); }
  void setTablet(bool tablet) { tablet_ = tablet; }
  void setBannerRefreshSeconds(double seconds);      // above 0
  void setNetworks(std::vector<std::string> names);  // at least one
  void setReward(std::string label, int amount);
  bool clickBanner(const std::string& adUnitId);  // false (one warning) unless loaded and shown

  // What happened (tests)
  bool hasSdkKey() const { return !sdkKey_.empty(); }
  bool isInitialized() const { return initialized_; }
  struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    std::vector<std::pair<std::string, std::string>> extraParameters;  // in the order set
    std::optional<float> width;
    std::string placement;
    std::optional<engine::Color> backgroundColor;
    bool visible = false;
    bool loaded = false;
    bool impressionDue = false;  // a fill that has not been on screen yet
    bool refreshDue = false;     // the refresh came while hidden: load when shown
    std::uint64_t generation = 0;
    AdInfo info;
  };
  const BannerState* banner(const std::string& adUnitId) const;  // none when not created
  Recorder& recorder() { return recorder_; }
  MaxSdkCallbacks callbacks;

  // Behind MaxSdk
  void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
  void initialize();
  SdkConfiguration configuration() const;
  bool isTablet() const { return tablet_; }
  void load(AdFormat format, const std::string& adUnitId);
  bool isReady(AdFormat format, const std::string& adUnitId) const;
  void show(AdFormat format, const std::string& adUnitId, const std::string& placement);
  void createBanner(const std::string& adUnitId, BannerPosition position);
  BannerState* editBanner(const std::string& adUnitId, const char* call);  // warns when absent
  void showBanner(const std::string& adUnitId);
  void hideBanner(const std::string& adUnitId);
  void destroyBanner(const std::string& adUnitId);

 private:
  struct Unit {
    AdFormat format = AdFormat::Interstitial;
    enum class State { Idle, Loading, Ready, Showing } state = State::Idle;
    std::uint64_t generation = 0;
    AdInfo info;
  };
  struct Load {
    LoadOutcome outcome;  // every optional member filled in
    double latency = 0;
  };
  Load nextLoad(AdFormat format);
  ShowOutcome nextShow(AdFormat format);
  AdInfo makeInfo(AdFormat format, const std::string& adUnitId, const LoadOutcome& o) const;
  FullScreenCallbacks& events(AdFormat format);
  void loadBanner(const std::string& adUnitId);
  void bannerImpression(const std::string& adUnitId);
  void post(double seconds, std::function<void()> task);

  engine::Engine& engine_;
  Recorder recorder_{"max"};
  std::array<FormatProfile, kFormatCount> profiles_;
  std::array<std::deque<LoadOutcome>, kFormatCount> loads_;
  std::array<std::deque<ShowOutcome>, kFormatCount> shows_;
  double initMin_ = 0.5, initMax_ = 1.5;
  std::string countryCode_ = "US";
  bool tablet_ = false;
  double bannerRefresh_ = 15;
  std::vector<std::string> networks_{"AppLovin", "Google AdMob"};
  std::string precision_ = "exact";
  std::string rewardLabel_ = "Reward";
  int rewardAmount_ = 1;
  std::string sdkKey_;
  bool initializing_ = false, initialized_ = false;
  std::uint64_t generations_ = 0;
  std::map<std::pair<AdFormat, std::string>, Unit> units_;
  std::map<std::string, BannerState> banners_;
};

MaxSimulator& simulator();  // the current engine's

}  // namespace sdk::max

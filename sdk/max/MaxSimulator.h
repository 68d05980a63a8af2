#pragma once
// What the simulated MAX SDK answers (engine.service<MaxSimulator>(), or simulator() for
// the current engine), the state behind MaxSdk, and the record of every call.
//
// Loads and shows follow sdk/common/AdScript.h: the next scripted outcome of the format, else
// one drawn from the format's profile with the engine's random source; offline, a load (a
// banner's refresh too) fails with NoNetwork. The program's profiles come from the "max"
// section of sdk/simulation.json; absent members keep the defaults of AdScript.cpp.
//
// Timing: a load completes after its latency in real seconds. A show that succeeds is
// displayed on the next frame (displayed, then revenue paid), may be clicked halfway, and is
// hidden after its time on screen (a rewarded ad grants its reward just before). A banner
// loads when created and again every refresh interval while it is shown; each fill raises
// the loaded event, and each fill that is on screen pays once.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonFwd.h"
#include "engine/math/Color.h"
#include "sdk/common/AdScript.h"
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

struct LoadOutcome : AdLoadOutcome<LoadOutcome, ErrorCode, double> {
  LoadOutcome() : AdLoadOutcome(ErrorCode::NoFill, "No Fill") {}
  static LoadOutcome noNetwork() { return noFill(ErrorCode::NoNetwork, "No network connection"); }
  LoadOutcome& paying(double usd) { return value = usd, *this; }  // USD per impression
};

using ShowOutcome = AdShowOutcome<ErrorCode, ErrorCode::AdDisplayFailed>;

// Defaults for a format's unscripted loads and shows; impressions pay in USD.
struct FormatProfile : AdProfile<ErrorCode> {
  explicit FormatProfile(const AdFormatDefaults& defaults = {});
  double revenueMin, revenueMax;
};

class MaxSimulator
    : public AdScript<AdFormat, kFormatCount, LoadOutcome, ShowOutcome, FormatProfile> {
 public:
  explicit MaxSimulator(engine::Engine& engine);

  // Reads a settings section ({"initLatency", "countryCode", "tablet", "bannerRefreshSeconds",
  // "networks", "revenuePrecision", "reward", "formats": {<format>: profile}}); a bad member
  // keeps its default, with one console warning.
  void configure(const engine::Json& section);

  // Scripting (tests), besides scriptLoad, scriptShow and profile
  void setInitLatency(double seconds) { initMin_ = initMax_ = seconds; }
  void setCountryCode(std::string code) { countryCode_ = std::move(code); }
  void setTablet(bool tablet) { tablet_ = tablet; }
  void setBannerRefreshSeconds(double seconds);  // above 0
  void setNetworks(std::vector<std::string> names) { setSources(std::move(names)); }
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
  double drawValue(const FormatProfile& profile) override;
  AdInfo makeInfo(AdFormat format, const std::string& adUnitId, const LoadOutcome& o) const;
  FullScreenCallbacks& events(AdFormat format);
  void loadBanner(const std::string& adUnitId);
  void bannerImpression(const std::string& adUnitId);

  double initMin_ = 0.5, initMax_ = 1.5;
  std::string countryCode_ = "US";
  bool tablet_ = false;
  double bannerRefresh_ = 15;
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

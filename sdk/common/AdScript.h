#pragma once
// What the simulated ad networks share: the outcomes of loads and shows, the per-format
// profiles that decide unscripted ones, the queues tests script, the seeded draws and the
// record of calls. A network's simulator derives from AdScript with its own
//   Format       an enumeration numbered from 0 with a member Rewarded, named by
//                formatName(Format) in the network's namespace
//   LoadOutcome  derived from AdLoadOutcome (its error codes and revenue form), with a
//                static noNetwork(): the outcome of a load while the device is offline
//   ShowOutcome  an AdShowOutcome with its error codes
//   Profile      derived from AdProfile, made from AdFormatDefaults in its revenue form
// and draws what an impression pays (drawValue).
//
// A load takes the next scripted outcome of its format; without one it is drawn from the
// profile (fill, then latency, then source, then value; one draw per open choice, so a seed
// fixes the run). While engine::Reachability reports no network, a load fails with the
// network's noNetwork() outcome on the next frame, draws nothing and leaves the script
// queue for a later load. A show takes the next scripted outcome, else the profile's.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/json/Json.h"
#include "sdk/common/Recorder.h"
#include "sdk/common/SimulationSettings.h"

namespace engine {
class Engine;
}

namespace sdk {

template <class Self, class Code, class Value>
struct AdLoadOutcome {
  bool fill = true;
  Code errorCode;  // of a failed load
  std::string errorMessage;
  std::optional<double> latency;  // real seconds; the profile's when none
  std::string source;             // the serving network; one of the simulator's when empty
  std::optional<Value> value;     // what each impression pays; drawn from the profile when none

  static Self filled() { return Self{}; }
  static Self noFill(Code code, std::string message) {
    Self o;
    o.fill = false;
    o.errorCode = code;
    o.errorMessage = std::move(message);
    return o;
  }
  Self& after(double seconds) { return latency = seconds, self(); }
  Self& from(std::string name) { return source = std::move(name), self(); }

 protected:
  AdLoadOutcome(Code noFillCode, std::string noFillMessage)
      : errorCode(noFillCode), errorMessage(std::move(noFillMessage)) {}
  Self& self() { return static_cast<Self&>(*this); }
};

template <class Code, Code kShowFailed>
struct AdShowOutcome {
  bool shown = true;
  Code errorCode = kShowFailed;  // of a failed show
  std::string errorMessage;
  bool rewardEarned = true;        // rewarded ads only
  bool clicked = false;            // the user taps the ad halfway through
  std::optional<double> onScreen;  // real seconds until the user closes it; the profile's when none

  static AdShowOutcome success() { return {}; }
  static AdShowOutcome failure(Code code, std::string message) {
    AdShowOutcome o;
    o.shown = false;
    o.errorCode = code;
    o.errorMessage = std::move(message);
    o.rewardEarned = false;
    return o;
  }
  AdShowOutcome& withoutReward() { return rewardEarned = false, *this; }
  AdShowOutcome& withClick() { return clicked = true, *this; }
  AdShowOutcome& closedAfter(double seconds) { return onScreen = seconds, *this; }
};

// The chances and times of a format's unscripted loads and shows.
struct AdRates {
  double fillRate = 0.85;
  double latencyMin = 1.0, latencyMax = 2.0;  // real seconds
  double showFailRate = 0.0;
  double clickRate = 0.0;
  double rewardRate = 1.0;
  double onScreenMin = 5.0, onScreenMax = 5.0;  // real seconds
};

// The defaults of a format by its name ("banner", "interstitial", "rewarded", "appOpen",
// "native"), with what an impression pays in USD; other names get the plain defaults.
struct AdFormatDefaults {
  AdRates rates;
  double usdMin = 0.001, usdMax = 0.001;
};
AdFormatDefaults adFormatDefaults(std::string_view format);

template <class Code>
struct AdProfile : AdRates {
  Code noFillCode;
  std::string noFillMessage;
  Code showFailCode;
  std::string showFailMessage;

 protected:
  AdProfile(const AdRates& rates, Code noFill, std::string noFillText, Code showFail,
            std::string showFailText)
      : AdRates(rates),
        noFillCode(noFill),
        noFillMessage(std::move(noFillText)),
        showFailCode(showFail),
        showFailMessage(std::move(showFailText)) {}
};

// Shared between the instantiations (AdScript.cpp).
bool deviceOffline(engine::Engine& engine);
int drawIndex(engine::Engine& engine, int count);
void postTask(engine::Engine& engine, double seconds, std::function<void()> task);

template <class Format, int kFormats, class LoadOutcome, class ShowOutcome, class Profile>
class AdScript {
 public:
  using Value = typename decltype(LoadOutcome::value)::value_type;

  struct Load {
    LoadOutcome outcome;  // every optional member filled in
    double latency = 0;
  };

  AdScript(const AdScript&) = delete;
  AdScript& operator=(const AdScript&) = delete;

  // Scripting (tests)
  void scriptLoad(Format format, LoadOutcome outcome) {  // queued per format
    loads_[at(format)].push_back(std::move(outcome));
  }
  void scriptShow(Format format, ShowOutcome outcome) {  // queued per format
    shows_[at(format)].push_back(std::move(outcome));
  }
  Profile& profile(Format format) { return profiles_[at(format)]; }
  template <class F>
  void everyProfile(F&& change) {  // each format's profile, in format order
    for (Profile& p : profiles_) change(p);
  }
  void setSources(std::vector<std::string> names) {  // default sources; at least one
    if (!names.empty()) sources_ = std::move(names);
  }
  Recorder& recorder() { return recorder_; }
  // Full-screen ads put on the screen so far (shows that failed are not counted).
  int fullScreenShown() const { return fullScreenShown_; }
  void countFullScreenShown() { ++fullScreenShown_; }

  Load nextLoad(Format format) {
    Load load;
    if (deviceOffline(engine_)) {
      load.outcome = LoadOutcome::noNetwork();
      load.outcome.latency = 0;
      return load;
    }
    auto& queue = loads_[at(format)];
    const Profile& p = profile(format);
    if (!queue.empty()) {
      load.outcome = std::move(queue.front());
      queue.pop_front();
    } else if (!chance(p.fillRate)) {
      load.outcome = LoadOutcome::noFill(p.noFillCode, p.noFillMessage);
    }
    LoadOutcome& o = load.outcome;
    load.latency = o.latency ? std::max(0.0, *o.latency) : between(p.latencyMin, p.latencyMax);
    o.latency = load.latency;
    if (o.fill) {
      if (o.source.empty())
        o.source =
            sources_[sources_.size() == 1 ? 0
                                          : drawIndex(engine_, static_cast<int>(sources_.size()))];
      if (!o.value) o.value = drawValue(p);
    }
    return load;
  }

  ShowOutcome nextShow(Format format) {  // onScreen filled in
    auto& queue = shows_[at(format)];
    const Profile& p = profile(format);
    ShowOutcome o;
    if (!queue.empty()) {
      o = std::move(queue.front());
      queue.pop_front();
    } else if (chance(p.showFailRate)) {
      o = ShowOutcome::failure(p.showFailCode, p.showFailMessage);
    } else {
      o.rewardEarned = format == Format::Rewarded && chance(p.rewardRate);
      o.clicked = chance(p.clickRate);
    }
    if (!o.onScreen) o.onScreen = between(p.onScreenMin, p.onScreenMax);
    return o;
  }

  void post(double seconds, std::function<void()> task) {  // from the main-thread queue
    postTask(engine_, seconds, std::move(task));
  }
  void logEvent(const std::string& text) {  // one line per event delivered (Recorder.h)
    sdk::logEvent(service_, text);
  }

 protected:
  AdScript(engine::Engine& engine, const char* service, std::vector<std::string> sources)
      : settings_(service),
        engine_(engine),
        service_(service),
        recorder_(service),
        sources_(std::move(sources)) {
    for (int i = 0; i < kFormats; ++i)
      profiles_[i] = Profile(adFormatDefaults(formatName(static_cast<Format>(i))));
  }
  virtual ~AdScript() = default;

  // What an impression of a filled load pays, drawn from the format's profile.
  virtual Value drawValue(const Profile& profile) = 0;

  // The settings every network reads: a list of source names under `sourcesKey`, and the
  // shared members of each format in "formats"; `more` reads the network's own members of
  // one format. A bad member keeps its default, with one console warning.
  using ReadFormat = std::function<void(const engine::Json&, const std::string&, Profile&)>;
  void configureScript(const engine::Json& s, const char* sourcesKey, const ReadFormat& more) {
    if (const engine::Json* v = engine::member(s, sourcesKey)) {
      std::vector<std::string> names;
      if (v->is_array())
        for (const auto& e : *v)
          if (e.is_string() && !e.get<std::string>().empty()) names.push_back(e.get<std::string>());
      if (!names.empty() && names.size() == v->size())
        sources_ = std::move(names);
      else
        settings_.bad(sourcesKey, "a list of names");
    }
    const engine::Json* formats = engine::member(s, "formats");
    if (!formats) return;
    for (int i = 0; i < kFormats; ++i) {
      const char* name = formatName(static_cast<Format>(i));
      const engine::Json* f = engine::member(*formats, name);
      if (!f) continue;
      std::string where = std::string("formats.") + name + ".";
      Profile& p = profiles_[i];
      settings_.rate(*f, "fillRate", where, p.fillRate);
      settings_.range(*f, "latency", where, p.latencyMin, p.latencyMax);
      readError(*f, "noFill", where, p.noFillCode, p.noFillMessage);
      settings_.rate(*f, "showFailRate", where, p.showFailRate);
      readError(*f, "showFail", where, p.showFailCode, p.showFailMessage);
      settings_.rate(*f, "clickRate", where, p.clickRate);
      settings_.rate(*f, "rewardRate", where, p.rewardRate);
      settings_.range(*f, "onScreen", where, p.onScreenMin, p.onScreenMax);
      if (more) more(*f, where, p);
    }
  }

  const SettingsReader settings_;

 private:
  static int at(Format format) { return static_cast<int>(format); }
  template <class Code>
  void readError(const engine::Json& obj, const char* key, const std::string& where, Code& code,
                 std::string& message) const {
    int c = static_cast<int>(code);
    settings_.error(obj, key, where, c, message);
    code = static_cast<Code>(c);
  }

  engine::Engine& engine_;
  std::string service_;
  Recorder recorder_;
  int fullScreenShown_ = 0;
  std::array<Profile, kFormats> profiles_;
  std::array<std::deque<LoadOutcome>, kFormats> loads_;
  std::array<std::deque<ShowOutcome>, kFormats> shows_;
  std::vector<std::string> sources_;
};

}  // namespace sdk

/*
 * Plays the ad network: calls record themselves, change state at once and post delayed steps that
 * raise the callbacks. A full-screen unit goes from idle through loading and ready to showing and
 * back to idle, while a banner carries flags for visibility and for a refresh or impression it
 * still owes. Loads take a number from one shared generation counter. Most delayed steps capture
 * ids and that number instead of references, look the entry up again and stop if it is gone or has
 * a newer number. Outcomes and delays come from the script base class, set up by the
 * configuration.
 */
#include "sdk/max/MaxSimulator.h"

#include "engine/json/Json.h"
#include "sdk/common/SimulationSettings.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "sdk/common/Simulation.h"

namespace sdk::max {

namespace {

// Indexed by the numeric value of AdFormat, so both tables must keep the order of its enumerators.
// These names go into records, logs and placements; the labels below go into AdInfo.
constexpr const char* kFormatNames[kFormatCount] = {"banner", "interstitial", "rewarded",
                                                    "appOpen"};
constexpr const char* kFormatLabels[kFormatCount] = {"BANNER", "INTER", "REWARDED", "APPOPEN"};

void log(const std::string& text) {
  simulator().logEvent(text);
}

}  // namespace

const char* formatName(AdFormat format) {
  int i = static_cast<int>(format);
  // The range check keeps a value cast from outside the enumeration from reading past the table.
  return i >= 0 && i < kFormatCount ? kFormatNames[i] : "unknown";
}

const char* adFormatLabel(AdFormat format) {
  int i = static_cast<int>(format);
  return i >= 0 && i < kFormatCount ? kFormatLabels[i] : "UNKNOWN";
}

FormatProfile::FormatProfile(const AdFormatDefaults& d)
    : AdProfile(d.rates, ErrorCode::NoFill, "No Fill", ErrorCode::AdDisplayFailed,
                "Ad failed to display."),
      revenueMin(d.usdMin),
      revenueMax(d.usdMax) {}

MaxSimulator::MaxSimulator(engine::Engine& engine)
    : AdScript(engine, "max", {"AppLovin", "Google AdMob"}) {
  configure(simulationSection("max"));
}

// Settings are optional: a missing one keeps its current value, and an unsuitable one is reported
// and also keeps it. One bad entry therefore does not stop the rest from being applied.
void MaxSimulator::configure(const engine::Json& s) {
  settings_.range(s, "initLatency", "", initMin_, initMax_);
  if (const engine::Json* c = engine::member(s, "countryCode")) {
    if (c->is_string() && c->get<std::string>().size() == 2)
      countryCode_ = c->get<std::string>();
    else
      settings_.bad("countryCode", "a two-letter code");
  }
  if (const engine::Json* t = engine::member(s, "tablet")) {
    if (t->is_boolean())
      tablet_ = t->get<bool>();
    else
      settings_.bad("tablet", "true or false");
  }
  if (const engine::Json* r = engine::member(s, "bannerRefreshSeconds")) {
    if (r->is_number() && r->get<double>() > 0)
      bannerRefresh_ = r->get<double>();
    else
      settings_.bad("bannerRefreshSeconds", "a number above 0");
  }
  if (const engine::Json* p = engine::member(s, "revenuePrecision")) {
    std::string v = engine::asString(p);
    if (v == "exact" || v == "estimated" || v == "publisher_defined" || v == "undefined")
      precision_ = v;
    else
      settings_.bad("revenuePrecision", "exact, estimated, publisher_defined or undefined");
  }
  if (const engine::Json* r = engine::member(s, "reward")) {
    const engine::Json* label = engine::member(*r, "label");
    const engine::Json* amount = engine::member(*r, "amount");
    // Label and amount are taken together or not at all, so a new label is never paired with an
    // old amount. An amount of 1.5 is refused because it is not an integer.
    if (label && label->is_string() && amount && amount->is_number_integer()) {
      rewardLabel_ = label->get<std::string>();
      rewardAmount_ = engine::asInt(amount);
    } else {
      settings_.bad("reward", "{\"label\": text, \"amount\": integer}");
    }
  }
  configureScript(s, "networks",
                  [this](const engine::Json& f, const std::string& where, FormatProfile& p) {
                    settings_.range(f, "revenue", where, p.revenueMin, p.revenueMax);
                  });
}

void MaxSimulator::setBannerRefreshSeconds(double seconds) {
  // Zero and negative periods are ignored, as they would make a visible banner reload without
  // pause. A refresh already posted keeps its old delay.
  if (seconds > 0) bannerRefresh_ = seconds;
}

void MaxSimulator::setReward(std::string label, int amount) {
  rewardLabel_ = std::move(label);
  rewardAmount_ = amount;
}

double MaxSimulator::drawValue(const FormatProfile& p) {
  return between(p.revenueMin, p.revenueMax);
}

AdInfo MaxSimulator::makeInfo(AdFormat format, const std::string& adUnitId,
                              const LoadOutcome& o) const {
  AdInfo info;
  info.adUnitIdentifier = adUnitId;
  info.adFormat = adFormatLabel(format);
  info.networkName = o.source;
  // An interstitial with a source gets "sim-interstitial"; without a source the placement stays
  // empty.
  info.networkPlacement = o.source.empty() ? "" : "sim-" + std::string(formatName(format));
  // A missing value is reported as -1 with precision "undefined", whatever precision is
  // configured. A value of 0 is a known revenue and keeps the configured precision.
  info.revenue = o.value.value_or(-1);
  info.revenuePrecision = o.value ? precision_ : "undefined";
  return info;
}

FullScreenCallbacks& MaxSimulator::events(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      // Rewarded callbacks extend the full-screen ones, so this reference covers the shared
      // events; the reward event is raised separately in show().
      return callbacks.rewarded;
    case AdFormat::AppOpen:
      return callbacks.appOpen;
    // Banner would also land here; the banner code uses callbacks.banner directly and does not
    // call this.
    default:
      return callbacks.interstitial;
  }
}

void MaxSimulator::initialize() {
  recorder().record("initializeSdk");
  if (sdkKey_.empty()) {
    engine::console::error("max: initializeSdk without an SDK key; the SDK does not start");
    return;
  }
  // A repeated call while starting or after the start posts nothing, which keeps the initialized
  // event to one.
  if (initializing_ || initialized_) return;
  initializing_ = true;
  post(between(initMin_, initMax_), [] {
    MaxSimulator& s = simulator();
    s.initializing_ = false;
    // Set before configuration() is called, because that gives the country code only once this
    // flag is true.
    s.initialized_ = true;
    SdkConfiguration config = s.configuration();
    log("SDK initialized, country " + config.countryCode);
    s.callbacks.onSdkInitializedEvent(config);
  });
}

SdkConfiguration MaxSimulator::configuration() const {
  return {initialized_ ? countryCode_ : ""};
}

void MaxSimulator::load(AdFormat format, const std::string& adUnitId) {
  recorder().record(std::string(formatName(format)) + ".load", {{"adUnitId", adUnitId}});
  // The first load creates the unit; isReady() and show() only look it up.
  Unit& unit = units_[{format, adUnitId}];
  unit.format = format;
  // Leaves before a new generation is taken. Otherwise the running show's remaining deliveries
  // would be dropped, among them the one that returns the unit to idle.
  if (unit.state == Unit::State::Loading || unit.state == Unit::State::Showing) {
    sdk::logNote(
        "max", std::string(formatName(format)) + " " + adUnitId + " is busy; the load is ignored");
    return;
  }
  std::uint64_t generation = ++generations_;
  // From here on, steps posted under the unit's earlier number do nothing when they run.
  unit.generation = generation;
  if (unit.state == Unit::State::Ready) {
    // Already ready: the same ad is reported again.
    post(0, [format, adUnitId, generation] {
      MaxSimulator& s = simulator();
      auto it = s.units_.find({format, adUnitId});
      // Two repeated loads before the queue runs give one event, since the first post finds a
      // newer number. No new outcome is drawn, so revenue and network stay the same.
      if (it == s.units_.end() || it->second.generation != generation) return;
      log(std::string(formatName(format)) + " " + adUnitId + " loaded");
      s.events(format).onAdLoadedEvent(adUnitId, it->second.info);
    });
    return;
  }
  unit.state = Unit::State::Loading;
  Load l = nextLoad(format);
  post(l.latency, [format, adUnitId, generation, o = l.outcome] {
    MaxSimulator& s = simulator();
    auto it = s.units_.find({format, adUnitId});
    if (it == s.units_.end() || it->second.generation != generation) return;
    Unit& u = it->second;
    std::string what = std::string(formatName(format)) + " " + adUnitId;
    if (!o.fill) {
      // Set before the event is raised, so a handler can call load() again straight away instead
      // of being told the unit is busy.
      u.state = Unit::State::Idle;
      ErrorInfo error{o.errorCode, o.errorMessage};
      log(what + " failed to load: " + errorCodeName(error.code) + " " + error.message);
      s.events(format).onAdLoadFailedEvent(adUnitId, error);
      return;
    }
    // State and info are complete before the event, so a handler may show the ad from inside it.
    u.state = Unit::State::Ready;
    u.info = s.makeInfo(format, adUnitId, o);
    log(what + " loaded from " + o.source);
    s.events(format).onAdLoadedEvent(adUnitId, u.info);
  });
}

bool MaxSimulator::isReady(AdFormat format, const std::string& adUnitId) const {
  auto it = units_.find({format, adUnitId});
  return it != units_.end() && it->second.state == Unit::State::Ready;
}

void MaxSimulator::show(AdFormat format, const std::string& adUnitId,
                        const std::string& placement) {
  recorder().record(std::string(formatName(format)) + ".show",
                    {{"adUnitId", adUnitId}, {"placement", placement}});
  std::string what = std::string(formatName(format)) + " " + adUnitId;
  auto it = units_.find({format, adUnitId});
  // A unit that was never loaded is treated like one that is not ready, and it is not created
  // here. The info for the failure is built from the arguments, as there may be no ad to describe.
  if (it == units_.end() || it->second.state != Unit::State::Ready) {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = adFormatLabel(format);
    info.placement = placement;
    // Judged by this unit's own state; other units are not looked at.
    bool showing = it != units_.end() && it->second.state == Unit::State::Showing;
    ErrorInfo error = showing ? ErrorInfo{ErrorCode::FullscreenAdAlreadyShowing,
                                          "Attempting to show ad when another fullscreen ad is "
                                          "already showing"}
                              : ErrorInfo{ErrorCode::FullscreenAdNotReady,
                                          "Attempting to show ad that is not ready"};
    // Posted without a generation check, so this failure is reported even if a load follows at
    // once.
    post(0, [format, adUnitId, error, info, what] {
      log(what + " failed to display: " + errorCodeName(error.code));
      simulator().events(format).onAdDisplayFailedEvent(adUnitId, error, info);
    });
    return;
  }
  Unit& unit = it->second;
  unit.info.placement = placement;
  ShowOutcome outcome = nextShow(format);
  // A copy taken after the placement is set, so all events of this show carry the same data.
  AdInfo info = unit.info;
  std::uint64_t generation = unit.generation;
  // A delivery is dropped once a newer load has taken the unit over.
  auto deliver = [format, adUnitId, generation, what](double at, const char* event,
                                                      std::function<void(MaxSimulator&)> raise) {
    simulator().post(at, [format, adUnitId, generation, what, event, raise = std::move(raise)] {
      MaxSimulator& s = simulator();
      auto u = s.units_.find({format, adUnitId});
      // Covers each event of the show, since all of them go through this helper with the
      // generation read above.
      if (u == s.units_.end() || u->second.generation != generation) return;
      log(what + " " + event);
      raise(s);
    });
  };
  if (!outcome.shown) {
    // A failed show uses the ad up: the unit must be loaded again before the next try.
    unit.state = Unit::State::Idle;
    ErrorInfo error{outcome.errorCode, outcome.errorMessage};
    deliver(0, "failed to display", [format, adUnitId, error, info](MaxSimulator& s) {
      s.events(format).onAdDisplayFailedEvent(adUnitId, error, info);
    });
    return;
  }
  // Set before the displayed event arrives, so a second show in the same frame is answered as
  // already showing and a load is ignored.
  unit.state = Unit::State::Showing;
  countFullScreenShown();
  // A shown outcome must hold an on-screen time. With 10 s, displayed and revenue are due at 0, a
  // click at 5, and the reward and hidden at 10.
  double closeAt = *outcome.onScreen;
  deliver(0, "displayed", [format, adUnitId, info](MaxSimulator& s) {
    s.events(format).onAdDisplayedEvent(adUnitId, info);
  });
  deliver(0, "revenue paid", [format, adUnitId, info](MaxSimulator& s) {
    s.events(format).onAdRevenuePaidEvent(adUnitId, info);
  });
  if (outcome.clicked)
    deliver(closeAt / 2, "clicked", [format, adUnitId, info](MaxSimulator& s) {
      s.events(format).onAdClickedEvent(adUnitId, info);
    });
  if (format == AdFormat::Rewarded && outcome.rewardEarned) {
    // Read when the show starts, so a later setReward() affects only later shows.
    Reward reward{rewardLabel_, rewardAmount_};
    deliver(closeAt, "reward received", [adUnitId, reward, info](MaxSimulator& s) {
      s.callbacks.rewarded.onAdReceivedRewardEvent(adUnitId, reward, info);
    });
  }
  deliver(closeAt, "hidden", [format, adUnitId, info](MaxSimulator& s) {
    // Idle comes before the event, so that a hidden handler can load the next ad; while the unit
    // was showing, that load would be ignored.
    s.units_[{format, adUnitId}].state = Unit::State::Idle;
    s.events(format).onAdHiddenEvent(adUnitId, info);
  });
}

const MaxSimulator::BannerState* MaxSimulator::banner(const std::string& adUnitId) const {
  auto it = banners_.find(adUnitId);
  return it == banners_.end() ? nullptr : &it->second;
}

MaxSimulator::BannerState* MaxSimulator::editBanner(const std::string& adUnitId, const char* call) {
  // The shared lookup for banner changes. A null result has already been warned about under the
  // caller's name, so callers just skip their edit.
  auto it = banners_.find(adUnitId);
  if (it != banners_.end()) return &it->second;
  engine::console::warning(std::string("max: ") + call + " for banner " + adUnitId +
                           ", which was not created; ignored");
  return nullptr;
}

void MaxSimulator::createBanner(const std::string& adUnitId, BannerPosition position) {
  recorder().record("banner.create",
                    {{"adUnitId", adUnitId}, {"position", positionName(position)}});
  // The existing banner keeps its position, its ad and its refresh timer.
  if (banners_.count(adUnitId)) {
    engine::console::warning("max: banner " + adUnitId + " already exists; create ignored");
    return;
  }
  BannerState& b = banners_[adUnitId];
  b.position = position;
  loadBanner(adUnitId);
}

void MaxSimulator::loadBanner(const std::string& adUnitId) {
  BannerState& b = banners_[adUnitId];
  // The new number also stops the previous load's refresh timer and any revenue or click event not
  // yet delivered, so one refresh chain runs per banner.
  std::uint64_t generation = b.generation = ++generations_;
  Load l = nextLoad(AdFormat::Banner);
  post(l.latency, [adUnitId, generation, o = l.outcome] {
    MaxSimulator& s = simulator();
    auto it = s.banners_.find(adUnitId);
    if (it == s.banners_.end() || it->second.generation != generation) return;
    BannerState& b = it->second;
    if (o.fill) {
      // A failed load does not reset this or the info, so after a failed refresh the earlier ad
      // still counts as loaded.
      b.loaded = true;
      b.info = s.makeInfo(AdFormat::Banner, adUnitId, o);
      // Read when the ad arrives, so a placement set while it was loading is included.
      b.info.placement = b.placement;
      log("banner " + adUnitId + " loaded from " + o.source);
      s.callbacks.banner.onAdLoadedEvent(adUnitId, b.info);
      // A filled load earns at most one impression: now if the banner is visible, otherwise owed
      // until showBanner().
      if (b.visible)
        s.bannerImpression(adUnitId);
      else
        b.impressionDue = true;
    } else {
      ErrorInfo error{o.errorCode, o.errorMessage};
      log("banner " + adUnitId + " failed to load: " + errorCodeName(error.code) + " " +
          error.message);
      s.callbacks.banner.onAdLoadFailedEvent(adUnitId, error);
    }
    // The next refresh; a hidden banner waits until it is shown again.
    s.post(s.bannerRefresh_, [adUnitId, generation] {
      // This timer follows a failed load as well as a filled one, so a banner without an ad tries
      // again after one refresh period.
      MaxSimulator& s2 = simulator();
      auto b2 = s2.banners_.find(adUnitId);
      if (b2 == s2.banners_.end() || b2->second.generation != generation) return;
      // With a period of 10 s, a visible banner loads again 10 s after the last answer. A hidden
      // one only sets the flag, and no timer runs until showBanner() starts a load.
      if (b2->second.visible)
        s2.loadBanner(adUnitId);
      else
        b2->second.refreshDue = true;
    });
  });
}

void MaxSimulator::bannerImpression(const std::string& adUnitId) {
  BannerState& b = banners_[adUnitId];
  // Cleared before posting, so hiding and showing the banner again does not pay twice for the same
  // ad.
  b.impressionDue = false;
  std::uint64_t generation = b.generation;
  post(0, [adUnitId, generation] {
    MaxSimulator& s = simulator();
    auto it = s.banners_.find(adUnitId);
    if (it == s.banners_.end() || it->second.generation != generation) return;
    log("banner " + adUnitId + " revenue paid");
    s.callbacks.banner.onAdRevenuePaidEvent(adUnitId, it->second.info);
  });
}

void MaxSimulator::showBanner(const std::string& adUnitId) {
  recorder().record("banner.show", {{"adUnitId", adUnitId}});
  BannerState* b = editBanner(adUnitId, "showBanner");
  // Showing a visible banner again starts neither a load nor an impression.
  if (!b || b->visible) return;
  b->visible = true;
  if (b->refreshDue) {
    b->refreshDue = false;
    // The owed impression belonged to the old ad. It is dropped because the load started here
    // brings its own when it fills.
    b->impressionDue = false;
    loadBanner(adUnitId);
  } else if (b->loaded && b->impressionDue) {
    // The ad arrived while the banner was hidden, and its impression counts from this first
    // showing.
    bannerImpression(adUnitId);
  }
}

void MaxSimulator::hideBanner(const std::string& adUnitId) {
  recorder().record("banner.hide", {{"adUnitId", adUnitId}});
  // The ad and the refresh timer stay; the timer finds the banner hidden when it fires and marks
  // the refresh as due.
  if (BannerState* b = editBanner(adUnitId, "hideBanner")) b->visible = false;
}

void MaxSimulator::destroyBanner(const std::string& adUnitId) {
  recorder().record("banner.destroy", {{"adUnitId", adUnitId}});
  // Erasing is enough to stop pending steps, as they look the banner up again. A banner recreated
  // under the same id gets a new number from the shared counter, so old steps do not touch it.
  if (editBanner(adUnitId, "destroyBanner")) banners_.erase(adUnitId);
}

bool MaxSimulator::clickBanner(const std::string& adUnitId) {
  auto it = banners_.find(adUnitId);
  // The result tells only whether the click was accepted; the event follows from the queue, and is
  // dropped if a refresh starts or the banner is destroyed first.
  if (it == banners_.end() || !it->second.loaded || !it->second.visible) {
    engine::console::warning("max simulation: banner " + adUnitId + " is not loaded and shown");
    return false;
  }
  std::uint64_t generation = it->second.generation;
  post(0, [adUnitId, generation] {
    MaxSimulator& s = simulator();
    auto b = s.banners_.find(adUnitId);
    if (b == s.banners_.end() || b->second.generation != generation) return;
    log("banner " + adUnitId + " clicked");
    s.callbacks.banner.onAdClickedEvent(adUnitId, b->second.info);
  });
  return true;
}

MaxSimulator& simulator() {
  // Looked up through the current engine on each call, so delayed steps need not hold a pointer to
  // the simulator.
  return engine::Engine::current().service<MaxSimulator>();
}

}  // namespace sdk::max

/*
 * Holds the settings and state behind the simulated ad network: adapters, currency, reward,
 * revenue ranges and response numbers. The constructor sets defaults and then lets the simulation
 * settings override them one by one. Loads draw their values and response information from here,
 * while banners and native ads are tracked weakly so that a simulated click can find the newest
 * suitable one.
 */
#include "sdk/admob/AdSimulator.h"

#include "engine/json/Json.h"
#include "sdk/common/SimulationSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "sdk/admob/BannerView.h"
#include "sdk/admob/NativeAd.h"
#include "sdk/common/Simulation.h"

namespace sdk::admob {

namespace {

// Indexed by the numeric value of AdFormat, so the names must stay in the order of its
// enumerators.
constexpr const char* kFormatNames[kFormatCount] = {"banner", "interstitial", "rewarded", "appOpen",
                                                    "native"};

}  // namespace

const char* formatName(AdFormat format) {
  int i = static_cast<int>(format);
  // A value outside the table yields "unknown" instead of reading past the array.
  return i >= 0 && i < kFormatCount ? kFormatNames[i] : "unknown";
}

LoadOutcome& LoadOutcome::paying(std::int64_t micros, std::string currency) {
  // Marks the value Precise whatever precision the settings configure, and returns the outcome so
  // calls can be chained.
  value = AdValue{micros, std::move(currency), PrecisionType::Precise};
  return *this;
}

// Dollar bounds become whole micros, a millionth each: 0.0012 becomes 1200. Rounding matters
// because the floating-point product can land just under the whole number, which a cast would cut
// down.
FormatProfile::FormatProfile(const AdFormatDefaults& d)
    : AdProfile(d.rates, 3, "No fill.", 0, "Internal error."),
      microsMin(std::llround(d.usdMin * 1e6)),
      microsMax(std::llround(d.usdMax * 1e6)) {}

AdSimulator::AdSimulator(engine::Engine& engine) : AdScript(engine, "admob", {"AdMob Network"}) {
  // Set before configure, so this adapter remains when the settings give no valid list.
  adapters_ = {{"MobileAds", AdapterState::Ready, ""}};
  configure(simulationSection("admob"));
}

// Each setting stands alone: an absent key leaves the current value, and a malformed one is
// reported through settings_ without stopping the rest.
void AdSimulator::configure(const engine::Json& s) {
  settings_.range(s, "initLatency", "", initLatencyMin_, initLatencyMax_);
  if (const engine::Json* a = engine::member(s, "adapters")) {
    // Entries are gathered aside and replace adapters_ only if all are valid, so one bad entry
    // rejects the whole list. An entry without a state counts as Ready, and an empty array is
    // accepted and leaves no adapters.
    std::vector<AdapterStatus> list;
    bool ok = a->is_array();
    if (ok)
      for (const auto& e : *a) {
        const engine::Json* name = engine::member(e, "className");
        std::string state = engine::asString(engine::member(e, "state"), "Ready");
        if (!name || !name->is_string() || (state != "Ready" && state != "NotReady")) {
          ok = false;
          break;
        }
        list.push_back({name->get<std::string>(),
                        state == "Ready" ? AdapterState::Ready : AdapterState::NotReady,
                        engine::asString(engine::member(e, "description"))});
      }
    if (ok)
      adapters_ = std::move(list);
    else
      settings_.bad("adapters",
                    "a list of {\"className\", \"state\": Ready | NotReady, \"description\"}");
  }
  if (const engine::Json* c = engine::member(s, "currency")) {
    if (c->is_string() && !c->get<std::string>().empty())
      currency_ = c->get<std::string>();
    else
      settings_.bad("currency", "a currency code");
  }
  if (const engine::Json* p = engine::member(s, "precision")) {
    bool found = false;
    // Compares with precisionName, so the accepted spellings are the ones the program itself uses
    // for these kinds.
    for (auto kind : {PrecisionType::Unknown, PrecisionType::Estimated,
                      PrecisionType::PublisherProvided, PrecisionType::Precise})
      if (p->is_string() && p->get<std::string>() == precisionName(kind)) {
        precision_ = kind;
        found = true;
      }
    if (!found) settings_.bad("precision", "Unknown, Estimated, PublisherProvided or Precise");
  }
  if (const engine::Json* d = engine::member(s, "density")) {
    if (d->is_number() && d->get<double>() > 0)
      density_ = static_cast<float>(d->get<double>());
    else
      settings_.bad("density", "a number above 0");
  }
  if (const engine::Json* r = engine::member(s, "reward")) {
    const engine::Json* type = engine::member(*r, "type");
    const engine::Json* amount = engine::member(*r, "amount");
    // Type and amount are taken together or not at all, so a half-written reward cannot mix with
    // the old one.
    if (type && type->is_string() && amount && amount->is_number()) {
      rewardType_ = type->get<std::string>();
      rewardAmount_ = amount->get<double>();
    } else {
      settings_.bad("reward", "{\"type\": text, \"amount\": number}");
    }
  }
  // The callback adjusts a format's revenue bounds, starting from those already in its profile.
  // They pass through doubles for the range call, and the casts back drop any fraction, so 1500.7
  // becomes 1500.
  configureScript(s, "adSources",
                  [this](const engine::Json& f, const std::string& where, FormatProfile& p) {
                    double lo = static_cast<double>(p.microsMin);
                    double hi = static_cast<double>(p.microsMax);
                    settings_.range(f, "revenueMicros", where, lo, hi);
                    p.microsMin = static_cast<std::int64_t>(lo);
                    p.microsMax = static_cast<std::int64_t>(hi);
                  });
}

void AdSimulator::setDensity(float pixelsPerDp) {
  // Zero and negative densities are ignored and the former value stays, the same rule as in
  // configure.
  if (pixelsPerDp > 0) density_ = pixelsPerDp;
}

void AdSimulator::setReward(std::string type, double amount) {
  rewardType_ = std::move(type);
  rewardAmount_ = amount;
}

AdValue AdSimulator::drawValue(const FormatProfile& p) {
  // The draw is made in doubles between the profile's bounds and rounded to whole micros; currency
  // and precision are shared by all formats.
  auto micros = static_cast<std::int64_t>(
      std::llround(between(static_cast<double>(p.microsMin), static_cast<double>(p.microsMax))));
  return AdValue{micros, currency_, precision_};
}

double AdSimulator::initLatency() {
  return between(initLatencyMin_, initLatencyMax_);
}

ResponseInfo AdSimulator::responseInfo(const LoadOutcome& outcome) {
  ResponseInfo info;
  // Failed loads take a number too, so each call gives a new id.
  info.responseId = "sim-response-" + std::to_string(++responses_);
  // Only a filled load names an adapter: the source "AdMob Network" gives "sim.AdMob
  // Network.Adapter".
  if (outcome.fill) {
    info.mediationAdapterClassName = "sim." + outcome.source + ".Adapter";
    info.loadedAdapterResponseInfo =
        AdapterResponseInfo{outcome.source, info.mediationAdapterClassName};
  }
  return info;
}

void AdSimulator::trackBanner(const std::shared_ptr<BannerView>& view) {
  // Dropping expired entries on each add keeps the list from growing with views long gone.
  std::erase_if(banners_, [](const auto& w) { return w.expired(); });
  banners_.push_back(view);
}

void AdSimulator::trackNativeAd(const std::shared_ptr<NativeAd>& ad) {
  std::erase_if(nativeAds_, [](const auto& w) { return w.expired(); });
  nativeAds_.push_back(ad);
}

bool AdSimulator::clickBanner() {
  // Searches from the newest banner back. The lock keeps the view alive during its click, and
  // returning straight after means the iterator is not used again if the click changes the list.
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto view = it->lock(); view && view->isLoaded() && view->isVisible()) {
      view->click();
      return true;
    }
  engine::console::warning("admob simulation: no loaded, visible banner to click");
  return false;
}

bool AdSimulator::clickNativeAd() {
  // Same newest-first search, but an ad qualifies only once a view is registered, since a click
  // needs something to land on.
  for (auto it = nativeAds_.rbegin(); it != nativeAds_.rend(); ++it)
    if (auto ad = it->lock(); ad && !ad->registeredViews().empty()) {
      ad->click();
      return true;
    }
  engine::console::warning("admob simulation: no native ad with a registered view to click");
  return false;
}

AdSimulator& simulator() {
  // Looked up on each call rather than cached, so posted tasks reach the simulator of whichever
  // engine is current when they run.
  return engine::Engine::current().service<AdSimulator>();
}

}  // namespace sdk::admob

#include "sdk/admob/AdSimulator.h"

#include "sdk/common/SimulationSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "sdk/admob/BannerView.h"
#include "sdk/admob/NativeAd.h"
#include "sdk/common/Simulation.h"

namespace sdk::admob {

namespace {

constexpr const char* kFormatNames[kFormatCount] = {"banner", "interstitial", "rewarded", "appOpen",
                                                    "native"};

const SettingsReader kSettings("admob");

std::vector<std::string> readNames(const engine::Json& obj, const char* key, bool& ok) {
  std::vector<std::string> out;
  const engine::Json* v = engine::member(obj, key);
  ok = v == nullptr;
  if (!v || !v->is_array()) return out;
  for (const auto& e : *v)
    if (e.is_string() && !e.get<std::string>().empty()) out.push_back(e.get<std::string>());
  ok = !out.empty() && out.size() == v->size();
  return out;
}

FormatProfile defaultProfile(AdFormat format) {
  FormatProfile p;
  switch (format) {
    case AdFormat::Banner:
      p.fillRate = 0.9;
      p.microsMin = 200, p.microsMax = 1500;
      break;
    case AdFormat::Interstitial:
      p.showFailRate = 0.02, p.clickRate = 0.05;
      p.onScreenMin = 4, p.onScreenMax = 8;
      p.microsMin = 3000, p.microsMax = 15000;
      break;
    case AdFormat::Rewarded:
      p.showFailRate = 0.02, p.clickRate = 0.03, p.rewardRate = 0.95;
      p.onScreenMin = 15, p.onScreenMax = 30;
      p.microsMin = 8000, p.microsMax = 30000;
      break;
    case AdFormat::AppOpen:
      p.showFailRate = 0.02, p.clickRate = 0.03;
      p.onScreenMin = 3, p.onScreenMax = 6;
      p.microsMin = 2000, p.microsMax = 10000;
      break;
    case AdFormat::Native:
      p.microsMin = 500, p.microsMax = 3000;
      break;
  }
  return p;
}

}  // namespace

const char* formatName(AdFormat format) {
  int i = static_cast<int>(format);
  return i >= 0 && i < kFormatCount ? kFormatNames[i] : "unknown";
}

LoadOutcome LoadOutcome::noFill(int code, std::string message) {
  LoadOutcome o;
  o.fill = false;
  o.errorCode = code;
  o.errorMessage = std::move(message);
  return o;
}

LoadOutcome& LoadOutcome::paying(std::int64_t micros, std::string currency) {
  value = AdValue{micros, std::move(currency), PrecisionType::Precise};
  return *this;
}

ShowOutcome ShowOutcome::failure(int code, std::string message) {
  ShowOutcome o;
  o.shown = false;
  o.errorCode = code;
  o.errorMessage = std::move(message);
  o.rewardEarned = false;
  return o;
}

AdSimulator::AdSimulator(engine::Engine& engine) : engine_(engine) {
  for (int i = 0; i < kFormatCount; ++i) profiles_[i] = defaultProfile(static_cast<AdFormat>(i));
  adapters_ = {{"MobileAds", AdapterState::Ready, ""}};
  configure(simulationSection("admob"));
}

void AdSimulator::configure(const engine::Json& s) {
  kSettings.range(s, "initLatency", "", initLatencyMin_, initLatencyMax_);
  if (const engine::Json* a = engine::member(s, "adapters")) {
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
      kSettings.bad("adapters",
                    "a list of {\"className\", \"state\": Ready | NotReady, \"description\"}");
  }
  bool ok = true;
  auto sources = readNames(s, "adSources", ok);
  if (!ok) kSettings.bad("adSources", "a list of names");
  if (!sources.empty() && ok) sources_ = std::move(sources);
  if (const engine::Json* c = engine::member(s, "currency")) {
    if (c->is_string() && !c->get<std::string>().empty())
      currency_ = c->get<std::string>();
    else
      kSettings.bad("currency", "a currency code");
  }
  if (const engine::Json* p = engine::member(s, "precision")) {
    bool found = false;
    for (auto kind : {PrecisionType::Unknown, PrecisionType::Estimated,
                      PrecisionType::PublisherProvided, PrecisionType::Precise})
      if (p->is_string() && p->get<std::string>() == precisionName(kind)) {
        precision_ = kind;
        found = true;
      }
    if (!found) kSettings.bad("precision", "Unknown, Estimated, PublisherProvided or Precise");
  }
  if (const engine::Json* d = engine::member(s, "density")) {
    if (d->is_number() && d->get<double>() > 0)
      density_ = static_cast<float>(d->get<double>());
    else
      kSettings.bad("density", "a number above 0");
  }
  if (const engine::Json* r = engine::member(s, "reward")) {
    const engine::Json* type = engine::member(*r, "type");
    const engine::Json* amount = engine::member(*r, "amount");
    if (type && type->is_string() && amount && amount->is_number()) {
      rewardType_ = type->get<std::string>();
      rewardAmount_ = amount->get<double>();
    } else {
      kSettings.bad("reward", "{\"type\": text, \"amount\": number}");
    }
  }
  const engine::Json* formats = engine::member(s, "formats");
  if (!formats) return;
  for (int i = 0; i < kFormatCount; ++i) {
    const engine::Json* f = engine::member(*formats, kFormatNames[i]);
    if (!f) continue;
    std::string where = std::string("formats.") + kFormatNames[i] + ".";
    FormatProfile& p = profiles_[i];
    kSettings.rate(*f, "fillRate", where, p.fillRate);
    kSettings.range(*f, "latency", where, p.latencyMin, p.latencyMax);
    kSettings.error(*f, "noFill", where, p.noFillCode, p.noFillMessage);
    kSettings.rate(*f, "showFailRate", where, p.showFailRate);
    kSettings.error(*f, "showFail", where, p.showFailCode, p.showFailMessage);
    kSettings.rate(*f, "clickRate", where, p.clickRate);
    kSettings.rate(*f, "rewardRate", where, p.rewardRate);
    kSettings.range(*f, "onScreen", where, p.onScreenMin, p.onScreenMax);
    double lo = static_cast<double>(p.microsMin), hi = static_cast<double>(p.microsMax);
    kSettings.range(*f, "revenueMicros", where, lo, hi);
    p.microsMin = static_cast<std::int64_t>(lo);
    p.microsMax = static_cast<std::int64_t>(hi);
  }
}

void AdSimulator::scriptLoad(AdFormat format, LoadOutcome outcome) {
  loads_[static_cast<int>(format)].push_back(std::move(outcome));
}

void AdSimulator::scriptShow(AdFormat format, ShowOutcome outcome) {
  shows_[static_cast<int>(format)].push_back(std::move(outcome));
}

void AdSimulator::setAdSources(std::vector<std::string> names) {
  if (names.empty()) return;
  sources_ = std::move(names);
}

void AdSimulator::setDensity(float pixelsPerDp) {
  if (pixelsPerDp > 0) density_ = pixelsPerDp;
}

void AdSimulator::setReward(std::string type, double amount) {
  rewardType_ = std::move(type);
  rewardAmount_ = amount;
}

AdSimulator::Load AdSimulator::nextLoad(AdFormat format) {
  auto& queue = loads_[static_cast<int>(format)];
  const FormatProfile& p = profile(format);
  Load load;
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
    if (o.adSource.empty())
      o.adSource = sources_.size() == 1
                       ? sources_[0]
                       : sources_[engine_.random().range(0, static_cast<int>(sources_.size()))];
    if (!o.value) {
      auto micros = static_cast<std::int64_t>(std::llround(
          between(static_cast<double>(p.microsMin), static_cast<double>(p.microsMax))));
      o.value = AdValue{micros, currency_, precision_};
    }
  }
  return load;
}

ShowOutcome AdSimulator::nextShow(AdFormat format) {
  auto& queue = shows_[static_cast<int>(format)];
  const FormatProfile& p = profile(format);
  ShowOutcome o;
  if (!queue.empty()) {
    o = std::move(queue.front());
    queue.pop_front();
  } else if (chance(p.showFailRate)) {
    o = ShowOutcome::failure(p.showFailCode, p.showFailMessage);
  } else {
    o.rewardEarned = format == AdFormat::Rewarded && chance(p.rewardRate);
    o.clicked = chance(p.clickRate);
  }
  if (!o.onScreen) o.onScreen = between(p.onScreenMin, p.onScreenMax);
  return o;
}

double AdSimulator::initLatency() {
  return between(initLatencyMin_, initLatencyMax_);
}

std::string AdSimulator::nextResponseId() {
  return "sim-response-" + std::to_string(++responses_);
}

void AdSimulator::post(double seconds, std::function<void()> task) {
  engine_.mainThread().postAfter(seconds, std::move(task));
}

void AdSimulator::logEvent(const std::string& text) {
  engine::console::info("[sdk] admob event " + text);
}

void AdSimulator::trackBanner(const std::shared_ptr<BannerView>& view) {
  std::erase_if(banners_, [](const auto& w) { return w.expired(); });
  banners_.push_back(view);
}

void AdSimulator::trackNativeAd(const std::shared_ptr<NativeAd>& ad) {
  std::erase_if(nativeAds_, [](const auto& w) { return w.expired(); });
  nativeAds_.push_back(ad);
}

bool AdSimulator::clickBanner() {
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it)
    if (auto view = it->lock(); view && view->isLoaded() && view->isVisible()) {
      view->click();
      return true;
    }
  engine::console::warning("admob simulation: no loaded, visible banner to click");
  return false;
}

bool AdSimulator::clickNativeAd() {
  for (auto it = nativeAds_.rbegin(); it != nativeAds_.rend(); ++it)
    if (auto ad = it->lock(); ad && !ad->registeredViews().empty()) {
      ad->click();
      return true;
    }
  engine::console::warning("admob simulation: no native ad with a registered view to click");
  return false;
}

AdSimulator& simulator() {
  return engine::Engine::current().service<AdSimulator>();
}

}  // namespace sdk::admob

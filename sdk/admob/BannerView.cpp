/*
 * Simulates a banner whose loads, impressions and clicks are answered through the simulator's
 * queue. loadAd() draws its outcome at once but applies it after the latency; a filled load then
 * leads to an impression, immediately if the view is visible or at the next show() if it is
 * hidden. Queued steps hold the view weakly and check destroyed_ when they run, and load_ ties
 * answers and impressions to the newest request. The size is resolved once, at construction, from
 * the screen and the simulator's density.
 */
#include "sdk/admob/BannerView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "sdk/admob/AdSimulator.h"

namespace sdk::admob {

const char* positionName(AdPosition position) {
  return position == AdPosition::Top ? "Top" : "Bottom";
}

const char* sizeTypeName(AdSize::Type type) {
  switch (type) {
    case AdSize::Type::Standard:
      return "Standard";
    case AdSize::Type::SmartBanner:
      return "SmartBanner";
    case AdSize::Type::AnchoredAdaptive:
      return "AnchoredAdaptive";
  }
  return "Standard";
}

namespace {

// Smart banners take 32, 50 or 90 dp by screen height; anchored adaptive ones 15 % of
// their width, kept between 50 and 90 dp.
AdSize resolve(AdSize size) {
  // The device reports pixels, so both sides are divided by the density first: 1080 pixels at
  // density 3 make 360 dp. An adaptive banner of that width is 54 dp high, while one of 320 dp
  // would get 48 and is raised to 50.
  auto& device = engine::Engine::current().service<engine::Device>();
  float density = simulator().density();
  int screenWidth = static_cast<int>(std::lround(device.screenWidth() / density));
  int screenHeight = static_cast<int>(std::lround(device.screenHeight() / density));
  // Zero and other negative widths are treated like kFullWidth, for standard sizes too.
  if (size.width == AdSize::kFullWidth || size.width <= 0) size.width = screenWidth;
  switch (size.type) {
    case AdSize::Type::Standard:
      break;
    case AdSize::Type::SmartBanner:
      size.height = screenHeight <= 400 ? 32 : screenHeight <= 720 ? 50 : 90;
      break;
    case AdSize::Type::AnchoredAdaptive:
      size.height = std::clamp(static_cast<int>(std::lround(size.width * 0.15)), 50, 90);
      break;
  }
  return size;
}

}  // namespace

std::shared_ptr<BannerView> BannerView::create(std::string adUnitId, AdSize size,
                                               AdPosition position) {
  // The constructor is private, so make_shared cannot reach it. Tracking waits until the shared
  // pointer exists because the simulator's list takes one.
  auto view = std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
  simulator().trackBanner(view);
  return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : unitId_(std::move(adUnitId)), size_(resolve(size)), position_(position) {
  simulator().recorder().record(
      "banner.create",
      {{"adUnitId", unitId_},
       {"size",
        {{"type", sizeTypeName(size_.type)}, {"width", size_.width}, {"height", size_.height}}},
       {"position", positionName(position_)}});
}

std::string BannerView::eventName(const char* event) const {
  return "banner " + unitId_ + " " + event;
}

void BannerView::loadAd(const AdRequest& request) {
  AdSimulator& sim = simulator();
  engine::Json extras = engine::Json::object();
  for (const auto& [key, value] : request.extras()) extras[key] = value;
  sim.recorder().record("banner.load", {{"adUnitId", unitId_}, {"extras", extras}});
  if (destroyed_) {
    engine::console::warning("admob: load of a destroyed banner view ignored");
    return;
  }
  // Raising the number makes the answer of an earlier load stale, and also an impression that is
  // queued but has not run yet.
  std::uint64_t load = ++load_;
  AdSimulator::Load outcome = sim.nextLoad(AdFormat::Banner);
  // The response is made for failed loads too, since the error carries it.
  auto info = std::make_shared<ResponseInfo>(sim.responseInfo(outcome.outcome));
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim.post(outcome.latency, [weak, load, info, o = outcome.outcome] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->load_ != load) return;
    AdSimulator& s = simulator();
    if (!o.fill) {
      LoadAdError error;
      error.code = o.errorCode;
      error.message = o.errorMessage;
      error.responseInfo = *info;
      s.logEvent(self->eventName("failed to load: ") + std::to_string(o.errorCode) + " " +
                 o.errorMessage);
      self->onBannerAdLoadFailed(error);
      return;
    }
    // These fields change only on a fill, so after a failed reload the view still counts as loaded
    // and keeps the previous ad's response and value.
    self->loaded_ = true;
    self->responseInfo_ = o.withResponseInfo ? info : nullptr;
    self->value_ = *o.value;
    s.logEvent(self->eventName("loaded from ") + o.source);
    self->onBannerAdLoaded();
    // Visibility is judged when the answer arrives, not when the load was requested.
    if (self->visible_)
      self->impression();
    else
      self->impressionDue_ = true;
  });
}

void BannerView::impression() {
  std::weak_ptr<BannerView> weak = weak_from_this();
  std::uint64_t load = load_;
  // Queued separately so that the impression and its payment come after the loaded event or the
  // show() that caused them.
  simulator().post(0, [weak, load] {
    auto self = weak.lock();
    if (!self || self->destroyed_ || self->load_ != load) return;
    simulator().logEvent(self->eventName("impression"));
    self->onAdImpressionRecorded();
    self->onAdPaid(self->value_);
  });
}

void BannerView::show() {
  simulator().recorder().record("banner.show", {{"adUnitId", unitId_}});
  if (destroyed_) return;
  visible_ = true;
  if (loaded_ && impressionDue_) {
    // Cleared before queueing, so hiding and showing the same ad again does not pay twice.
    impressionDue_ = false;
    impression();
  }
}

void BannerView::hide() {
  simulator().recorder().record("banner.hide", {{"adUnitId", unitId_}});
  visible_ = false;
}

void BannerView::destroy() {
  if (destroyed_) return;
  simulator().recorder().record("banner.destroy", {{"adUnitId", unitId_}});
  destroyed_ = true;
}

float BannerView::getHeightInPixels() const {
  // Uses the density of the moment with the height fixed at creation: 50 dp at density 3 gives 150
  // pixels.
  return static_cast<float>(size_.height) * simulator().density();
}

const ResponseInfo* BannerView::getResponseInfo() const {
  return destroyed_ ? nullptr : responseInfo_.get();
}

void BannerView::click() {
  std::weak_ptr<BannerView> weak = weak_from_this();
  // A click is not tied to load_, so a reload in between does not cancel it; destroying the view
  // does.
  simulator().post(0, [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    simulator().logEvent(self->eventName("clicked"));
    self->onAdClicked();
  });
}

}  // namespace sdk::admob

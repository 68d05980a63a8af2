/*
 * Simulates native ad loads and the events that follow a click. A load is recorded and its outcome
 * drawn inside the call, while the result arrives through a task posted to the simulator. Those
 * tasks hold the loader weakly, so a pending load does not keep it alive, and they do nothing once
 * it is gone.
 */
#include "sdk/admob/AdLoader.h"

#include "sdk/admob/AdSimulator.h"

namespace sdk::admob {

namespace {

// Fills an image with one opaque colour, four bytes a pixel in the order red, green, blue, alpha.
// 0xE94F37 becomes 233, 79, 55, 255.
std::shared_ptr<const AdImage> solidImage(int width, int height, std::uint32_t rgb) {
  auto image = std::make_shared<AdImage>();
  image->width = width;
  image->height = height;
  // The cast comes first so that the product is computed in size_t rather than int.
  image->rgba.reserve(static_cast<std::size_t>(width) * height * 4);
  for (int i = 0; i < width * height; ++i) {
    image->rgba.push_back(static_cast<std::uint8_t>(rgb >> 16));
    image->rgba.push_back(static_cast<std::uint8_t>(rgb >> 8));
    image->rgba.push_back(static_cast<std::uint8_t>(rgb));
    image->rgba.push_back(255);
  }
  return image;
}

// Every ad differs from the one before it, so a test can tell them apart.
NativeAdContent content(std::uint64_t n) {
  static constexpr std::uint32_t kColours[] = {0xE94F37, 0x3F88C5, 0x44BBA4, 0xF6AE2D};
  // Colours repeat after four ads, so 1 and 5 share one; the number in the headline still tells
  // them apart.
  std::uint32_t colour = kColours[n % 4];
  NativeAdContent c;
  c.headline = "Sample app " + std::to_string(n);
  c.body = "A sample native ad from the simulated network.";
  c.advertiser = "Sample advertiser";
  c.callToAction = "Install";
  c.store = "Google Play";
  c.starRating = 4.5;
  c.icon = solidImage(64, 64, colour);
  c.adChoicesLogo = solidImage(16, 16, 0x00AECD);
  c.images = {solidImage(120, 63, colour)};
  return c;
}

}  // namespace

std::shared_ptr<AdLoader> AdLoader::Builder::build() const {
  // The constructor is private and out of reach of std::make_shared, hence the plain new. Shared
  // ownership from the start is what makes weak_from_this work in loadAd and clicked.
  return std::shared_ptr<AdLoader>(new AdLoader(unitId_, native_));
}

void AdLoader::loadAd(const AdRequest& request) {
  AdSimulator& sim = simulator();
  engine::Json extras = engine::Json::object();
  for (const auto& [key, value] : request.extras()) extras[key] = value;
  sim.recorder().record("native.load", {{"adUnitId", unitId_}, {"extras", extras}});
  std::weak_ptr<AdLoader> weak = weak_from_this();
  // Fails before an outcome or ad number is drawn, so the simulator's script is left untouched.
  if (!native_) {
    sim.post(0, [weak] {
      if (auto self = weak.lock()) {
        LoadAdError error;
        error.code = 1;
        error.message = "No ad format was requested.";
        simulator().logEvent("native " + self->unitId_ + " failed to load: 1 " + error.message);
        self->onAdFailedToLoad(error);
      }
    });
    return;
  }
  // Drawn now rather than in the task, so outcomes go to loads in call order even when latencies
  // differ.
  AdSimulator::Load load = sim.nextLoad(AdFormat::Native);
  ResponseInfo info = sim.responseInfo(load.outcome);
  // A load that fails also takes a number, so the numbers of delivered ads can have gaps.
  std::uint64_t n = sim.nextNativeNumber();
  sim.post(load.latency, [weak, info, o = load.outcome, n] {
    auto self = weak.lock();
    if (!self) return;
    AdSimulator& s = simulator();
    if (!o.fill) {
      LoadAdError error;
      error.code = o.errorCode;
      error.message = o.errorMessage;
      error.responseInfo = info;
      s.logEvent("native " + self->unitId_ + " failed to load: " + std::to_string(o.errorCode) +
                 " " + o.errorMessage);
      self->onAdFailedToLoad(error);
      return;
    }
    auto ad = std::make_shared<NativeAd>(self, self->unitId_, content(n));
    // Tracked before the loaded event, so a handler that registers a view can already have the ad
    // clicked through the simulator.
    s.trackNativeAd(ad);
    s.logEvent("native " + self->unitId_ + " loaded from " + o.source);
    self->onNativeAdLoaded(ad);
  });
}

void AdLoader::clicked() {
  std::weak_ptr<AdLoader> weak = weak_from_this();
  // Each event locks the loader anew in its own task, so a loader released after opening gets no
  // closed event.
  auto deliver = [weak](double at, const char* event, engine::Event<> AdLoader::*which) {
    simulator().post(at, [weak, event, which] {
      if (auto self = weak.lock()) {
        simulator().logEvent("native " + self->unitId_ + " " + event);
        ((*self).*which)();
      }
    });
  };
  deliver(0, "clicked", &AdLoader::onNativeAdClicked);
  deliver(0, "opening", &AdLoader::onNativeAdOpening);
  deliver(1, "closed", &AdLoader::onNativeAdClosed);
}

}  // namespace sdk::admob

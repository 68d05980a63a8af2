/*
 * Runs the common life of full-screen ads, from a recorded load to the closing event. startLoad()
 * draws the outcome at once and, after the latency, lets the format's maker build the ad or hands
 * an error to the callback. present() uses up the ad's single show, draws a show outcome and
 * queues the whole series of events up front. Each queued event checks destroyed_ when it runs, so
 * destroy() silences whatever is still pending.
 */
#include "sdk/admob/FullScreenAd.h"

#include "engine/core/Console.h"
#include "engine/json/Json.h"

namespace sdk::admob {

namespace {
engine::Json extrasJson(const AdRequest& request) {
  engine::Json extras = engine::Json::object();
  for (const auto& [key, value] : request.extras()) extras[key] = value;
  return extras;
}
}  // namespace

void FullScreenAd::startLoad(AdFormat format, const std::string& unitId, const AdRequest& request,
                             Made make, Done done) {
  AdSimulator& sim = simulator();
  sim.recorder().record(std::string(formatName(format)) + ".load",
                        {{"adUnitId", unitId}, {"extras", extrasJson(request)}});
  // Drawn at the call, not at completion, so scripted outcomes go to loads in the order they were
  // requested, whatever their latencies.
  AdSimulator::Load load = sim.nextLoad(format);
  ResponseInfo info = sim.responseInfo(load.outcome);
  sim.post(load.latency, [format, unitId, info = std::move(info), outcome = load.outcome,
                          make = std::move(make), done = std::move(done)] {
    AdSimulator& s = simulator();
    std::string what = std::string(formatName(format)) + " " + unitId;
    if (outcome.fill) {
      s.logEvent(what + " loaded from " + outcome.source);
      // An outcome without response information affects just the ad; the error below always
      // carries the response.
      auto ad = make(unitId, outcome.withResponseInfo ? std::optional(info) : std::nullopt,
                     *outcome.value);
      if (done) done(std::move(ad), std::nullopt);
      return;
    }
    LoadAdError error;
    error.code = outcome.errorCode;
    error.message = outcome.errorMessage;
    error.responseInfo = info;
    s.logEvent(what + " failed to load: " + std::to_string(error.code) + " " + error.message);
    if (done) done(nullptr, std::move(error));
  });
}

std::string FullScreenAd::eventName(const char* event) const {
  return std::string(formatName(format_)) + " " + unitId_ + " " + event;
}

void FullScreenAd::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  simulator().recorder().record(std::string(formatName(format_)) + ".destroy",
                                {{"adUnitId", unitId_}});
}

void FullScreenAd::present(std::function<void(const Reward&)> onReward) {
  AdSimulator& sim = simulator();
  sim.recorder().record(std::string(formatName(format_)) + ".show", {{"adUnitId", unitId_}});
  if (destroyed_) {
    engine::console::warning("admob: show of a destroyed " + std::string(formatName(format_)) +
                             " ad ignored");
    return;
  }
  // shared_from_this() requires the ad to be owned by a shared pointer, as the makers provide.
  auto self = shared_from_this();
  // Deliveries keep the ad alive until the show is over; a destroyed ad hears nothing.
  auto deliver = [self](double at, const char* event, std::function<void()> raise) {
    simulator().post(at, [self, event, raise = std::move(raise)] {
      if (self->destroyed_) return;
      simulator().logEvent(self->eventName(event));
      raise();
    });
  };
  // A repeated show reports code 1 and returns before nextShow(), so it uses up no scripted
  // outcome.
  if (shown_) {
    AdError reused{1, kErrorDomain, "The ad has already been shown."};
    deliver(0, "failed to show", [self, reused] { self->onAdFullScreenContentFailed(reused); });
    return;
  }
  // Set before the outcome is known: a show that fails also spends the ad, and canShowAd() stays
  // false.
  shown_ = true;
  ShowOutcome outcome = sim.nextShow(format_);
  if (!outcome.shown) {
    AdError error{outcome.errorCode, kErrorDomain, outcome.errorMessage};
    deliver(0, "failed to show", [self, error] { self->onAdFullScreenContentFailed(error); });
    return;
  }
  sim.countFullScreenShown();
  double closeAt = *outcome.onScreen;
  // Events with equal delays rely on being queued in this order: opened before paid, and the
  // reward before closed. With 10 seconds on screen, a click comes at 5 and both the reward and
  // the close at 10.
  deliver(0, "opened", [self] { self->onAdFullScreenContentOpened(); });
  deliver(0, "paid", [self] { self->onAdPaid(self->value_); });
  if (outcome.clicked) deliver(closeAt / 2, "clicked", [self] { self->onAdClicked(); });
  if (onReward && outcome.rewardEarned) {
    // The reward is read at show time, so changing the simulator's reward while the ad is open
    // does not affect it.
    Reward reward{sim.rewardType(), sim.rewardAmount()};
    deliver(closeAt, "reward earned",
            [reward, onReward = std::move(onReward)] { onReward(reward); });
  }
  deliver(closeAt, "closed", [self] { self->onAdFullScreenContentClosed(); });
}

}  // namespace sdk::admob

#include "sdk/review/ReviewSimulator.h"

#include "engine/core/Console.h"
#include "sdk/common/Simulation.h"

namespace sdk::review {

namespace {

constexpr ReviewErrorCode kCodes[] = {
    ReviewErrorCode::NoError, ReviewErrorCode::ErrorRequestingFlow,
    ReviewErrorCode::ErrorLaunchingFlow, ReviewErrorCode::InvalidRequest,
    ReviewErrorCode::PlayStoreNotFound};

void configure(const engine::Json& s, const char* outcomeKey, const char* latencyKey,
               ReviewScript& script) {
  if (const engine::Json* v = engine::member(s, outcomeKey)) {
    std::string name = engine::asString(v);
    bool known = false;
    for (ReviewErrorCode c : kCodes)
      if (name == reviewErrorName(c)) {
        script.error = c;
        known = true;
      }
    if (!known)
      engine::console::warning(std::string("sdk: simulation.json review.") + outcomeKey +
                               ": unknown \"" + name + "\", using " +
                               reviewErrorName(script.error));
  }
  script.latency =
      engine::asFloat(engine::member(s, latencyKey), static_cast<float>(script.latency));
}

ReviewScript take(std::deque<ReviewScript>& queue, const ReviewScript& fallback) {
  if (queue.empty()) return fallback;
  ReviewScript next = std::move(queue.front());
  queue.pop_front();
  return next;
}

}  // namespace

const char* reviewErrorName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
    case ReviewErrorCode::InvalidRequest:
      return "InvalidRequest";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
  }
  return "NoError";
}

ReviewSimulator::ReviewSimulator() {
  engine::Json s = simulationSection("review");
  configure(s, "request", "requestLatency", defaultRequest_);
  configure(s, "launch", "launchLatency", defaultLaunch_);
}

ReviewScript ReviewSimulator::nextRequest() {
  return take(requests_, defaultRequest_);
}

ReviewScript ReviewSimulator::nextLaunch() {
  return take(launches_, defaultLaunch_);
}

}  // namespace sdk::review

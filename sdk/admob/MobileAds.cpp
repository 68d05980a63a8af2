/*
 * Records the SDK's configuration calls and simulates its start-up, keeping the state in the
 * current engine's simulator rather than in this class. The first initialize() fixes the moment
 * the adapters report, and every call queues its own completion against that moment. The name
 * functions supply the text used in records and log lines.
 */
#include "sdk/admob/MobileAds.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "sdk/admob/AdSimulator.h"

namespace sdk::admob {

const char* ratingName(MaxAdContentRating rating) {
  switch (rating) {
    case MaxAdContentRating::Unspecified:
      return "Unspecified";
    case MaxAdContentRating::G:
      return "G";
    case MaxAdContentRating::PG:
      return "PG";
    case MaxAdContentRating::T:
      return "T";
    case MaxAdContentRating::MA:
      return "MA";
  }
  return "Unspecified";
}

namespace {
// One template serves both tag enumerations because their members share names; the default branch
// covers Unspecified.
template <class Tag>
const char* triName(Tag tag) {
  switch (tag) {
    case Tag::True:
      return "True";
    case Tag::False:
      return "False";
    default:
      return "Unspecified";
  }
}
}  // namespace

const char* tagName(TagForChildDirectedTreatment tag) {
  return triName(tag);
}

const char* tagName(TagForUnderAgeOfConsent tag) {
  return triName(tag);
}

const char* adapterStateName(AdapterState state) {
  return state == AdapterState::Ready ? "Ready" : "NotReady";
}

void MobileAds::setRequestConfiguration(const RequestConfiguration& configuration) {
  AdSimulator& sim = simulator();
  sim.requestConfiguration = configuration;
  sim.recorder().record(
      "setRequestConfiguration",
      {{"maxAdContentRating", ratingName(configuration.maxAdContentRating)},
       {"tagForChildDirectedTreatment", tagName(configuration.tagForChildDirectedTreatment)},
       {"tagForUnderAgeOfConsent", tagName(configuration.tagForUnderAgeOfConsent)},
       {"testDeviceIds", configuration.testDeviceIds}});
}

void MobileAds::setIosAppPauseOnBackground(bool on) {
  simulator().recorder().record("setIosAppPauseOnBackground", {{"on", on}});
}

void MobileAds::setRaiseAdEventsOnMainThread(bool on) {
  simulator().recorder().record("setRaiseAdEventsOnMainThread", {{"on", on}});
}

void MobileAds::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  AdSimulator& sim = simulator();
  sim.recorder().record("initialize");
  double now = engine::Engine::current().time().realTime;
  // Only the first call draws a latency; later ones share its startedAt, so they cannot postpone
  // the start-up.
  if (sim.start == AdSimulator::Start::NotStarted) {
    sim.start = AdSimulator::Start::Starting;
    sim.startedAt = now + sim.initLatency();
  }
  // The statuses are copied at the call, so replacing the simulator's adapters afterwards does not
  // alter what this caller receives.
  auto status = std::make_shared<InitializationStatus>(InitializationStatus{sim.adapterStatuses()});
  // Every caller hears when the adapters report; one that comes later hears on the next frame.
  sim.post(std::max(0.0, sim.startedAt - now), [status, done = std::move(onComplete)] {
    AdSimulator& s = simulator();
    s.start = AdSimulator::Start::Started;
    std::string line = "initialization complete:";
    for (const auto& a : status->adapterStatuses)
      line += " " + a.className + " " + adapterStateName(a.initializationState);
    s.logEvent(line);
    if (done) done(*status);
  });
}

}  // namespace sdk::admob

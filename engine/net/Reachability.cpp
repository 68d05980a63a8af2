/*
 * Keeps a reachability flag current by sending HEAD requests from an engine hook. pump() starts at
 * most one request at a time, and its callback stores the answer that state() returns while no
 * override is set. The callback captures this object, so the destructor aborts a request still in
 * flight.
 */
#include "engine/net/Reachability.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace engine {

Reachability::Reachability(Engine& engine) : engine_(engine) {
  engine_.addHook(Phase::ReachabilityProbe, [this] { pump(); });
}

Reachability::~Reachability() {
  if (inFlight_) inFlight_->abort();
}

NetworkReachability Reachability::state() const {
  bool reachable = override_ ? *override_ : probed_;
  return reachable ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}

void Reachability::setReachable(bool reachable) {
  override_ = reachable;
}

void Reachability::clearOverride() {
  if (!override_) return;
  override_.reset();
  nextProbe_ = engine_.time().realTime;
}

void Reachability::setProbe(ReachabilityProbe probe) {
  if (inFlight_) inFlight_->abort();
  inFlight_.reset();
  probe_ = std::move(probe);
  nextProbe_ = engine_.time().realTime;
}

void Reachability::pump() {
  if (override_ || probe_.url.empty()) return;
  if (inFlight_ && !inFlight_->isDone()) return;
  double now = engine_.time().realTime;
  if (now < nextProbe_) return;
  // Counted from this start, so a late pump causes no burst: due at 10, run at 10.4, next at 20.4.
  nextProbe_ = now + probe_.interval;
  inFlight_ =
      engine_.service<HttpClient>().head(probe_.url, probe_.timeout, [this](HttpRequest& r) {
        probed_ = r.result() == HttpResult::Success || r.result() == HttpResult::ProtocolError;
      });
}

}  // namespace engine

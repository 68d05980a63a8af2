#pragma once
// The device's network reachability, as a platform reports it: `engine.service<Reachability>()`.
// Reachable until told otherwise. A program or test sets it outright; without that, and
// with a probe address configured, it follows a periodic HEAD to that address: any answer
// (whatever its status) means reachable, no answer (refused, unresolved, time-out) means not.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

class Engine;

enum class NetworkReachability : std::uint8_t {
  NotReachable,
  ReachableViaCarrier,  // never reported here: a reachable device reports the local area
  ReachableViaLocalArea,
};

struct ReachabilityProbe {
  std::string url;       // empty: no probe
  double interval = 10;  // seconds of engine real time between probe starts
  double timeout = 5;    // wall-clock seconds one probe may take
};

class Reachability {
 public:
  explicit Reachability(Engine& engine);
  ~Reachability();  // aborts a probe in flight
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;

  NetworkReachability state() const;  // what the device reports
  bool isReachable() const { return state() != NetworkReachability::NotReachable; }

  void setReachable(bool reachable);  // fixes the state; probes pause
  void clearOverride();               // back to the probe, which goes out at once
  bool overridden() const { return override_.has_value(); }

  void setProbe(ReachabilityProbe probe);  // replaces it; the first goes out at once
  const ReachabilityProbe& probe() const { return probe_; }

 private:
  void pump();

  Engine& engine_;
  ReachabilityProbe probe_;
  std::optional<bool> override_;
  bool probed_ = true;  // the last probe's answer
  double nextProbe_ = 0;
  std::shared_ptr<HttpRequest> inFlight_;
};

}  // namespace engine

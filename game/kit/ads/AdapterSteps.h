#pragma once
// What both network adapters share: a format's state record and its relays on the host,
// the real-time clock of their show stamps, whole milliseconds between stamps, a fresh
// step record, the connectivity test, the retry back-off, the copy of the host's
// settings and a caller's callback run once apart from the adapter.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Guard.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/AdapterHost.h"
#include "game/kit/core/AdEventData.h"

namespace game::adapter {

float now();  // real seconds since start-up, as the show stamps keep them
// Whole milliseconds from `stamp` to `now` (saturating); 0 when never stamped (below 0).
std::int32_t millisSince(float stamp, float now);
// A new step record of a network: platform, action, unit and (when given) source.
AdEventData step(const char* network, std::string action, const std::string& unit,
                 std::optional<std::string> source = std::nullopt);
// One format's state on an adapter. The adapter's members named per format (its unit id,
// source name, retry counter, reload delay, pending reload, lock and show stamp) are
// references into it; its steps look the record up by format.
struct FormatState {
  std::string unit;          // empty: the format is not served
  std::string source;        // mediated source of the last loaded ad
  std::int32_t retries = 0;  // automatic reloads since the last successful load
  float reloadTime = 30;     // seconds before a scheduled reload
  bool pending = false;      // a reload waits for the next update
  bool lock = false;         // a load was refused while offline
  float timeShow = -1;       // real seconds of the last show call or close; -1: never
};

// A format's relays on the host, one per step; null where the format has no such step.
struct HostSteps {
  using Relay = void (AdapterHost::*)(AdEventData);
  Relay callLoad, request, loaded, loadFailed, callShow, open, clicked, showFailed, closed, paid;
};
const HostSteps& hostSteps(SupportedAdTypes format);  // None and MREC have no steps
// Sends the record through that relay, when there are a host and a relay.
void relay(AdapterHost* host, HostSteps::Relay step, AdEventData data);

bool online();                                       // the kit's common core reports connectivity
std::string testDeviceId(bool enableTestAllDevice);  // the kit's id, or ""
inline const char* boolText(bool b) {                // as the debug lines write it
  return b ? "True" : "False";
}
// Seconds before reload `count` (from 1): `constant` + `unit` x 2^min(6, count).
float backOff(float constant, std::int32_t count, float unit = 1);

// Copies the host's debug switch and retry settings into the adapter's (none without a host).
template <class Adapter>
void copyHostSettings(Adapter& adapter, const AdapterHost* host) {
  if (!host) return;
  adapter.debug = host->debug;
  adapter.maxRetryCount = host->maxRetryLoadAd;
  adapter.waitAdditionRetryLoadAd = host->waitAdditionRetryLoadAd;
}

// Takes a caller's callback and runs it once; a failing one is logged, the caller goes on.
template <class... Args>
void callOnce(const engine::Component* adapter, engine::Callback<Args...>& callback, Args... args) {
  auto cb = std::move(callback);
  callback = nullptr;
  engine::guarded(adapter, [&] { cb(args...); });
}

}  // namespace game::adapter

/*
 * Gives the current time and the zone offset, each from the system or from a pinned value.
 * Readings of now go through unixMilliseconds and offsets through zoneOffsetSecondsAt, so a pin
 * reaches them all.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives -1 s,
// and -1000 ms also gives -1 s.
std::int64_t floorSeconds(std::int64_t ms) {
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
}  // namespace

std::int64_t Clock::unixMilliseconds() const {
  if (pinned_) {
    double elapsed = engine_.time().realTime - pinned_->realTime;
    // The small addition keeps a product that lands just under a whole millisecond from losing it
    // to floor.
    return pinned_->unixMs + static_cast<std::int64_t>(std::floor(elapsed * 1000.0 + 1e-6));
  }
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::unixSeconds() const {
  return floorSeconds(unixMilliseconds());
}

int Clock::zoneOffsetSecondsAt(std::int64_t unixSeconds) const {
  if (zone_) return *zone_;
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

int Clock::zoneOffsetSeconds() const {
  return zoneOffsetSecondsAt(unixSeconds());
}

DateTime Clock::utcNow() const {
  return DateTime::fromUnixMilliseconds(unixMilliseconds(), 0);
}

DateTime Clock::localNow() const {
  // One reading serves both the fields and the offset, so they describe the same instant even at a
  // zone change.
  std::int64_t ms = unixMilliseconds();
  return DateTime::fromUnixMilliseconds(ms, zoneOffsetSecondsAt(floorSeconds(ms)));
}

DateTime Clock::localTime(std::int64_t unixSeconds) const {
  return DateTime::fromUnixSeconds(unixSeconds, zoneOffsetSecondsAt(unixSeconds));
}

void Clock::setTime(std::int64_t unixMs) {
  pinned_ = Pin{unixMs, engine_.time().realTime};
}

void Clock::setZoneOffset(int seconds) {
  if (seconds <= -86400 || seconds >= 86400) {
    console::warning("Clock: zone offset " + std::to_string(seconds) + " s is out of range; kept " +
                     std::to_string(zoneOffsetSeconds()) + " s");
    return;
  }
  zone_ = seconds;
}

}  // namespace engine

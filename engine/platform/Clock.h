#pragma once
// The device clock (engine.service<Clock>()): UTC now and the local time zone.
// By default it reads the wall clock and the system zone. Tests pin both: a set
// time then runs on with the engine's real time, so frames move the clock too.
#include <cstdint>
#include <optional>

#include "engine/platform/DateTime.h"

namespace engine {

class Engine;

class Clock {
 public:
  explicit Clock(Engine& engine) : engine_(engine) {}

  // Reading
  std::int64_t unixMilliseconds() const;                    // UTC now
  std::int64_t unixSeconds() const;                         // UTC now, whole seconds (rounded down)
  int zoneOffsetSeconds() const;                            // local offset east of UTC, now
  int zoneOffsetSecondsAt(std::int64_t unixSeconds) const;  // at that instant (daylight saving)
  DateTime utcNow() const;                                  // fields at offset 0
  DateTime localNow() const;                                // fields at the local offset
  DateTime localTime(std::int64_t unixSeconds) const;       // an instant as local fields

  // Injection
  void setTime(std::int64_t unixMilliseconds);  // now reads this, then advances with real time
  void setTime(const DateTime& t) { setTime(t.toUnixMilliseconds()); }
  void followWallClock() { pinned_.reset(); }  // back to the wall clock
  void setZoneOffset(int seconds);             // a fixed zone, e.g. +7 h = 25200
  void followSystemZone() { zone_.reset(); }   // back to the system zone
  bool followsWallClock() const { return !pinned_; }

 private:
  struct Pin {
    std::int64_t unixMs;
    double realTime;  // engine real time when it was set
  };
  Engine& engine_;
  std::optional<Pin> pinned_;
  std::optional<int> zone_;
};

}  // namespace engine

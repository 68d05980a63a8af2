#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace {

TEST(Clock, InjectedTimeRunsOnWithRealTime) {
  engine::testing::World w;
  auto& clock = w.engine().service<engine::Clock>();
  clock.setTime(1709596800000);  // 2024-03-05 00:00:00 UTC
  clock.setZoneOffset(0);
  EXPECT_FALSE(clock.followsWallClock());
  EXPECT_EQ(clock.unixSeconds(), 1709596800);
  w.advance(2.0);
  EXPECT_EQ(clock.unixSeconds(), 1709596802);
  EXPECT_EQ(clock.utcNow().format("dd:MM:yyyy HH:mm:ss"), "05:03:2024 00:00:02");
  // Setting it back is allowed: the device clock can go back.
  clock.setTime(1000);
  EXPECT_EQ(clock.unixMilliseconds(), 1000);
  clock.setTime(-1500);
  EXPECT_EQ(clock.unixSeconds(), -2);
}

TEST(Clock, LocalDateChangesAtMidnightOfTheZone) {
  struct Row {
    int offset;
    std::int64_t lastSecondOfDay;  // unix time of 23:59:59 local on 4 March 2024
  };
  const Row rows[] = {{7 * 3600, 1709571599}, {0, 1709596799}, {-(3 * 3600 + 30 * 60), 1709609399}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.offset);
    engine::testing::World w;
    auto& clock = w.engine().service<engine::Clock>();
    clock.setZoneOffset(r.offset);
    clock.setTime(r.lastSecondOfDay * 1000);
    EXPECT_EQ(clock.zoneOffsetSeconds(), r.offset);
    EXPECT_EQ(clock.localNow().format("dd:MM:yyyy HH:mm:ss"), "04:03:2024 23:59:59");
    int utcDayBefore = clock.utcNow().day;
    w.advance(1.0);
    engine::DateTime local = clock.localNow();
    EXPECT_EQ(local.format("dd:MM:yyyy HH:mm:ss"), "05:03:2024 00:00:00");
    EXPECT_EQ(local.dayOfWeek(), 2);
    EXPECT_EQ(local.offsetSeconds, r.offset);
    // East of UTC the UTC date is still the 4th; west of it, it was already the 5th before.
    EXPECT_EQ(clock.utcNow().day, r.offset > 0 ? 4 : 5);
    EXPECT_EQ(utcDayBefore, r.offset >= 0 ? 4 : 5);
    EXPECT_EQ(clock.localTime(r.lastSecondOfDay).day, 4);
  }
}

TEST(Clock, RefusesZoneOffsetsOfADayOrMore) {
  engine::testing::World w;
  auto& clock = w.engine().service<engine::Clock>();
  EXPECT_FALSE(clock.followsWallClock());  // the test world pins it
  clock.setZoneOffset(3600);
  clock.setZoneOffset(90000);
  EXPECT_EQ(clock.zoneOffsetSeconds(), 3600);
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "Clock: zone offset 90000"), 1);
}

}  // namespace

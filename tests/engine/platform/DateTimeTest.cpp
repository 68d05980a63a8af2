/*
 * Checks calendar conversion, formatting, parsing and arithmetic on dates that carry their own UTC
 * offset. Most expectations go both ways: seconds become fields and then seconds again, and text
 * is parsed and printed back unchanged. Fields are local to the offset, while the unix time names
 * the instant, so the same instant can show different days. No clock or engine world is needed, as
 * each value is built from fixed numbers.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

TEST(DateTime, BreaksUnixTimeIntoCalendarFields) {
  struct Row {
    std::int64_t unix;
    int offset;
    // Weekdays count from 0 for Sunday, while the day of the year counts from 1, so 31 December is
    // 365 or 366.
    int y, mo, d, h, mi, s, dow, doy;
  };
  const Row rows[] = {
      {0, 0, 1970, 1, 1, 0, 0, 0, 4, 1},              // a Thursday
      {-1, 0, 1969, 12, 31, 23, 59, 59, 3, 365},      // one second before
      {951782400, 0, 2000, 2, 29, 0, 0, 0, 2, 60},    // leap day of a 400-year leap year
      {978220800, 0, 2000, 12, 31, 0, 0, 0, 0, 366},  // a Sunday, day 366
      {1709596800, 0, 2024, 3, 5, 0, 0, 0, 2, 65},    // a Tuesday
      {1709596800, 7 * 3600, 2024, 3, 5, 7, 0, 0, 2, 65},
      {1709596800, -5 * 3600, 2024, 3, 4, 19, 0, 0, 1, 64},  // the day before, west of UTC
      {4102444799, 0, 2099, 12, 31, 23, 59, 59, 4, 365},
      {-62135596800, 0, 1, 1, 1, 0, 0, 0, 1, 1},  // the minimum date, a Monday
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.unix);
    DateTime t = DateTime::fromUnixSeconds(r.unix, r.offset);
    EXPECT_EQ(t.year, r.y);
    EXPECT_EQ(t.month, r.mo);
    EXPECT_EQ(t.day, r.d);
    EXPECT_EQ(t.hour, r.h);
    EXPECT_EQ(t.minute, r.mi);
    EXPECT_EQ(t.second, r.s);
    EXPECT_EQ(t.dayOfWeek(), r.dow);
    EXPECT_EQ(t.dayOfYear(), r.doy);
    EXPECT_EQ(t.toUnixSeconds(), r.unix);
  }
  // Times before 1970 round down: -1 ms is second -1 plus 999 ms, not second 0 with a negative
  // remainder.
  EXPECT_EQ(DateTime::fromUnixMilliseconds(-1).millisecond, 999);
  EXPECT_EQ(DateTime::fromUnixMilliseconds(-1).toUnixMilliseconds(), -1);
  EXPECT_EQ(DateTime::minValue(), DateTime::fromUnixSeconds(-62135596800));
}

TEST(DateTime, FormatsLocaleFreeTexts) {
  DateTime t =
      DateTime::fromUnixMilliseconds(1709622489000 + 45, 7 * 3600);  // 2024-03-05 14:08:09.045 +07
  EXPECT_EQ(t.format("dd:MM:yyyy HH:mm:ss"), "05:03:2024 14:08:09");
  EXPECT_EQ(t.format("dd.MM.yyyy"), "05.03.2024");
  EXPECT_EQ(t.format("yyyy/MM/dd HH:mm"), "2024/03/05 14:08");
  EXPECT_EQ(t.format("HH:mm:ss.fff"), "14:08:09.045");
  EXPECT_EQ(t.iso8601(), "2024-03-05T14:08:09.045+07:00");
  // Cutting to the date gives midnight in the value's own offset, not UTC midnight.
  EXPECT_EQ(t.date().iso8601(), "2024-03-05T00:00:00+07:00");
  EXPECT_EQ(DateTime::minValue().iso8601(), "0001-01-01T00:00:00+00:00");
  // The minus sign covers the minutes too: 9 h 30 min before midnight is 14:30 on the day before.
  EXPECT_EQ(DateTime::fromUnixSeconds(0, -(9 * 3600 + 30 * 60)).iso8601(),
            "1969-12-31T14:30:00-09:30");
  // ISO text drops trailing zeros of the fraction, so 500 ms prints as .5, whereas fff pads to
  // three digits.
  EXPECT_EQ(DateTime::fromUnixMilliseconds(500).iso8601(), "1970-01-01T00:00:00.5+00:00");
}

TEST(DateTime, ParsesIso8601AndRejectsMalformedTexts) {
  for (const char* text :
       {"2024-03-05T00:00:00+07:00", "0001-01-01T00:00:00+00:00", "2024-02-29T23:59:59.12-03:30"}) {
    auto t = DateTime::parseIso8601(text);
    ASSERT_TRUE(t.has_value()) << text;
    EXPECT_EQ(t->iso8601(), text);
  }
  auto z = DateTime::parseIso8601("2024-03-05T10:00:00Z");
  ASSERT_TRUE(z.has_value());
  EXPECT_EQ(z->toUnixSeconds(), 1709632800);
  // Digits beyond milliseconds are accepted and dropped, and a text without a zone reads as offset
  // 0.
  auto bare = DateTime::parseIso8601("2024-03-05T10:00:00.1234567");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->millisecond, 123);
  EXPECT_EQ(bare->offsetSeconds, 0);
  const char* bad[] = {"",
                       "2024-03-05",
                       "2024-3-05T00:00:00",
                       "2023-02-29T00:00:00",  // not a leap year
                       "2024-13-01T00:00:00",
                       "2024-03-05T24:00:00",
                       "2024-03-05T00:60:00",
                       "2024-03-05 00:00:00",
                       "2024-03-05T00:00:00+7:00",
                       "2024-03-05T00:00:00+07:00x",
                       "2024-03-05T00:00:00.",
                       "0000-01-01T00:00:00"};
  for (const char* b : bad) EXPECT_FALSE(DateTime::parseIso8601(b).has_value()) << b;
}

TEST(DateTime, ArithmeticKeepsTheOffsetAndCrossesMonthsAndYears) {
  DateTime t = DateTime::fromUnixSeconds(1709596800, 7 * 3600);  // 2024-03-05 07:00 +07
  EXPECT_EQ(t.addSeconds(4 * 3600).hour, 11);
  EXPECT_EQ(t.addDays(-5).format("dd:MM:yyyy"), "29:02:2024");
  // 5 March is day 65 of 2024, and 65 + 301 = 366, the last day of the leap year. Adding 17 hours
  // to its 07:00 then lands exactly on the new year.
  EXPECT_EQ(t.addDays(301).format("dd:MM:yyyy"), "31:12:2024");
  EXPECT_EQ(t.addDays(301).addSeconds(17 * 3600).format("dd:MM:yyyy HH:mm"), "01:01:2025 00:00");
  EXPECT_EQ(t.toOffset(0).format("dd HH"), "05 00");
  // Comparison needs the time of day: the date alone is 00:00, seven hours before t.
  EXPECT_LT(t.date(), t);
  EXPECT_LT(t, t.addDays(1).date());
}

}  // namespace

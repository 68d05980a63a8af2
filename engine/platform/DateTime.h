#pragma once
// A calendar date and time of day (proleptic Gregorian, years 1 to 9999) at a known
// UTC offset. Texts are locale-free.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1, month = 1, day = 1;      // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;  // 24-hour clock
  int millisecond = 0;
  int offsetSeconds = 0;  // UTC offset of these fields (0: UTC)

  static DateTime minValue() { return {}; }  // 0001-01-01 00:00:00
  // The instant as fields at `offsetSeconds` east of UTC.
  static DateTime fromUnixMilliseconds(std::int64_t ms, int offsetSeconds = 0);
  static DateTime fromUnixSeconds(std::int64_t s, int offsetSeconds = 0) {
    return fromUnixMilliseconds(s * 1000, offsetSeconds);
  }
  std::int64_t toUnixMilliseconds() const;     // the instant these fields stand for
  std::int64_t toUnixSeconds() const;          // rounded down
  DateTime toOffset(int offsetSeconds) const;  // the same instant at another offset

  DateTime date() const;  // the same day at 00:00:00.000
  int dayOfWeek() const;  // 0 Sunday ... 6 Saturday
  int dayOfYear() const;  // 1 ... 366
  DateTime addMilliseconds(std::int64_t ms) const;
  DateTime addSeconds(std::int64_t s) const { return addMilliseconds(s * 1000); }
  DateTime addDays(std::int64_t days) const { return addMilliseconds(days * 86'400'000); }

  // Custom pattern: yyyy, MM, dd, HH, mm, ss, fff are replaced by zero-padded fields,
  // every other character is copied ("dd:MM:yyyy HH:mm:ss" -> "05:03:2024 07:08:09").
  std::string format(std::string_view pattern) const;
  // "2024-03-05T07:08:09+07:00"; ".123" after the seconds only when there are milliseconds;
  // "Z" is not used: an offset of 0 writes "+00:00".
  std::string iso8601() const;
  // Reads what iso8601 writes, also with "Z" or without a zone (then offset 0), and with
  // 1 to 7 fraction digits (milliseconds kept). None for anything else or an invalid date.
  static std::optional<DateTime> parseIso8601(std::string_view text);

  static bool isLeapYear(int year);
  static int daysInMonth(int year, int month);  // 0 for a month outside 1-12
  bool isValid() const;                         // every field in range

  // Field by field (wall-clock order), the offset last: two local dates compare by calendar.
  auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine

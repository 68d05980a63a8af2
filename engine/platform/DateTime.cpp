/*
 * Converts between instants in Unix milliseconds and calendar fields at a fixed offset from UTC,
 * and formats and parses those fields as text. Conversions pass through a day count from
 * 1970-01-01, with the offset added on the way to fields and subtracted on the way back. Changing
 * the offset or adding time goes through the instant and builds new fields. Only the parser checks
 * isValid; the other methods take the fields as they are.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last, so January and February belong to
  // the year before. For 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306 and doe = 135080, and
  // 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year of the era. The last term
  // matters only on the era's final day: doe = 146096 gives 145999 / 365 = 399, where 146000 would
  // give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Rounds towards minus infinity for either sign: -1 over 86400000 gives -1 where / gives 0. Times
// before 1970 rely on this.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

void appendPadded(std::string& out, long long v, int width) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%0*lld", width, v);
  out += buf;
}

// Reads exactly count digits. On failure neither pos nor out changes.
bool readDigits(std::string_view s, std::size_t& pos, int count, int& out) {
  if (pos + static_cast<std::size_t>(count) > s.size()) return false;
  int v = 0;
  for (int i = 0; i < count; ++i) {
    char c = s[pos + static_cast<std::size_t>(i)];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += static_cast<std::size_t>(count);
  out = v;
  return true;
}

bool expect(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

bool DateTime::isLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DateTime::daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // A day count of 0 makes isValid fail for a bad month, since no day from 1 up fits it.
  if (m < 1 || m > 12) return 0;
  return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

bool DateTime::isValid() const {
  return year >= 1 && year <= 9999 && day >= 1 && day <= daysInMonth(year, month) && hour >= 0 &&
         hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
         millisecond >= 0 && millisecond < 1000 && offsetSeconds > -86400 && offsetSeconds < 86400;
}

DateTime DateTime::fromUnixMilliseconds(std::int64_t ms, int offsetSeconds) {
  std::int64_t local = ms + static_cast<std::int64_t>(offsetSeconds) * 1000;
  std::int64_t days = floorDiv(local, kMsPerDay);
  // Never negative, because days was rounded down: ms = -1 at offset 0 gives day -1 and 86399999,
  // which is 1969-12-31 23:59:59.999.
  std::int64_t inDay = local - days * kMsPerDay;
  DateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(inDay / 3'600'000);
  t.minute = static_cast<int>(inDay / 60'000 % 60);
  t.second = static_cast<int>(inDay / 1000 % 60);
  t.millisecond = static_cast<int>(inDay % 1000);
  t.offsetSeconds = offsetSeconds;
  return t;
}

std::int64_t DateTime::toUnixMilliseconds() const {
  std::int64_t days = daysFromCivil(year, month, day);
  return days * kMsPerDay + hour * 3'600'000LL + minute * 60'000LL + second * 1000LL + millisecond -
         offsetSeconds * 1000LL;
}

std::int64_t DateTime::toUnixSeconds() const {
  return floorDiv(toUnixMilliseconds(), 1000);
}

DateTime DateTime::toOffset(int offset) const {
  return fromUnixMilliseconds(toUnixMilliseconds(), offset);
}

DateTime DateTime::date() const {
  DateTime t = *this;
  t.hour = t.minute = t.second = t.millisecond = 0;
  return t;
}

int DateTime::dayOfWeek() const {
  std::int64_t days = daysFromCivil(year, month, day);  // 1970-01-01 was a Thursday
  // 0 is Sunday. Adding 7 lifts the negative remainder of days before 1970: day -1 gives (-1 + 7 +
  // 4) % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int DateTime::dayOfYear() const {
  return static_cast<int>(daysFromCivil(year, month, day) - daysFromCivil(year, 1, 1)) + 1;
}

DateTime DateTime::addMilliseconds(std::int64_t ms) const {
  // The offset is carried over unchanged, so a daylight saving change in between does not show in
  // the result.
  return fromUnixMilliseconds(toUnixMilliseconds() + ms, offsetSeconds);
}

std::string DateTime::format(std::string_view pattern) const {
  struct Token {
    std::string_view text;
    int value;
    int width;
  };
  const Token tokens[] = {{"yyyy", year, 4}, {"fff", millisecond, 3}, {"MM", month, 2},
                          {"dd", day, 2},    {"HH", hour, 2},         {"mm", minute, 2},
                          {"ss", second, 2}};
  std::string out;
  for (std::size_t i = 0; i < pattern.size();) {
    bool matched = false;
    for (const auto& t : tokens) {
      // Case matters: MM is the month and mm the minute. Near the end substr returns a shorter
      // piece, which matches no longer token, and text that matches none is copied as it stands.
      if (pattern.substr(i, t.text.size()) == t.text) {
        appendPadded(out, t.value, t.width);
        i += t.text.size();
        matched = true;
        break;
      }
    }
    if (!matched) out += pattern[i++];
  }
  return out;
}

std::string DateTime::iso8601() const {
  std::string out = format("yyyy-MM-ddTHH:mm:ss");
  // Trailing zeros are dropped, so 120 ms becomes ".12". The loop stops at a digit other than 0,
  // which a nonzero millisecond guarantees.
  if (millisecond != 0) {
    out += '.';
    appendPadded(out, millisecond, 3);
    while (out.back() == '0') out.pop_back();
  }
  int off = offsetSeconds;
  out += off < 0 ? '-' : '+';
  // With the sign already written, the division and remainder must work on the magnitude: -19800
  // gives "-05:30".
  if (off < 0) off = -off;
  appendPadded(out, off / 3600, 2);
  out += ':';
  appendPadded(out, off / 60 % 60, 2);
  return out;
}

std::optional<DateTime> DateTime::parseIso8601(std::string_view s) {
  DateTime t;
  std::size_t p = 0;
  if (!readDigits(s, p, 4, t.year) || !expect(s, p, '-') || !readDigits(s, p, 2, t.month) ||
      !expect(s, p, '-') || !readDigits(s, p, 2, t.day) || !expect(s, p, 'T') ||
      !readDigits(s, p, 2, t.hour) || !expect(s, p, ':') || !readDigits(s, p, 2, t.minute) ||
      !expect(s, p, ':') || !readDigits(s, p, 2, t.second))
    return std::nullopt;
  if (p < s.size() && s[p] == '.') {
    ++p;
    int digits = 0, ms = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      // Digits past the third are read but dropped without rounding, so ".1239" gives 123 ms;
      // shorter fractions are scaled up below, so ".5" gives 500.
      if (digits < 3) ms = ms * 10 + (s[p] - '0');
      ++digits;
      ++p;
    }
    if (digits == 0 || digits > 7) return std::nullopt;
    for (int i = digits; i < 3; ++i) ms *= 10;
    t.millisecond = ms;
  }
  // The zone may be absent; t then keeps the offset it was constructed with.
  if (p < s.size()) {
    if (s[p] == 'Z') {
      ++p;
    } else if (s[p] == '+' || s[p] == '-') {
      int sign = s[p] == '-' ? -1 : 1;
      ++p;
      int h = 0, m = 0;
      if (!readDigits(s, p, 2, h) || !expect(s, p, ':') || !readDigits(s, p, 2, m) || h > 23 ||
          m > 59)
        return std::nullopt;
      t.offsetSeconds = sign * (h * 3600 + m * 60);
    } else {
      return std::nullopt;
    }
  }
  // Catches trailing text as well as fields that have the right number of digits but no such
  // value, such as February 30 or hour 24.
  if (p != s.size() || !t.isValid()) return std::nullopt;
  return t;
}

}  // namespace engine

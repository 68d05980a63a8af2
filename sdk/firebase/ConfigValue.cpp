/*
 * Turns a JSON value into the text that is kept, and parses that text again on each typed read, so
 * nothing is cached and one value can be asked for as several types. The number reads share one
 * path: trim, drop a plus sign, then parse, accepting the result only if the whole text was used.
 */
#include "sdk/firebase/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/json/Json.h"

namespace sdk::firebase {

namespace {

// The result is a view into the caller's characters, so it is valid only as long as that text is.
std::string_view trimmed(std::string_view s) {
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// The number text without white space and without a leading '+' ("+-1" is refused).
std::string_view numberText(std::string_view s) {
  s = trimmed(s);
  // std::from_chars takes a leading '-' but no '+', so " +5 " has to become "5" before parsing.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return {};
  }
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes above 127 can be as plain char.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

const char* valueSourceName(ValueSource source) {
  switch (source) {
    case ValueSource::Static:
      return "Static";
    case ValueSource::Default:
      return "Default";
    case ValueSource::Remote:
      return "Remote";
  }
  return "Static";
}

std::optional<std::int64_t> ConfigValue::longValue() const {
  // A static value has empty text, which would fail below; an empty default or remote value does
  // fail.
  if (source_ == ValueSource::Static) return 0;
  std::string_view s = numberText(text_);
  std::int64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // Checking end refuses partial reads: "2.5" parses as 2 and stops at the '.', giving none.
  // Digits beyond 64 bits set ec.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<double> ConfigValue::doubleValue() const {
  if (source_ == ValueSource::Static) return 0.0;
  std::string_view s = numberText(text_);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // std::from_chars also accepts "inf" and "nan", hence the finite check.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

std::optional<bool> ConfigValue::booleanValue() const {
  if (source_ == ValueSource::Static) return false;
  std::string s = lower(trimmed(text_));
  for (const char* word : {"1", "true", "t", "yes", "y", "on"})
    if (s == word) return true;
  for (const char* word : {"0", "false", "f", "no", "n", "off"})
    if (s == word) return false;
  return std::nullopt;
}

std::optional<std::string> configText(const engine::Json& value) {
  if (value.is_null()) return std::nullopt;
  // Dumping a string would keep its JSON quotes, so it is taken out directly.
  if (value.is_string()) return value.get<std::string>();
  return engine::dump(value);
}

}  // namespace sdk::firebase

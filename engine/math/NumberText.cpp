/*
 * Writes numbers as text and reads them back with to_chars and from_chars, so the locale plays no
 * part. The float and double writers share layOut, which also serves formatFixed for values that
 * have no fixed form. The readers first take off white space and one sign through unsignedPart,
 * then require the rest to be used up to its last character; any failure gives none, never a
 * partial value.
 */
#include "engine/math/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "engine/core/TextParts.h"

namespace engine {

namespace {

// Lays out the shortest scientific digits of `v` ("d.ddde±x") as plain decimal or E form.
template <class T>
std::string layOut(T v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string sci(buf, res.ptr);
  bool negative = sci[0] == '-';
  std::size_t start = negative ? 1 : 0;
  std::size_t e = sci.find('e');
  std::string digits;
  // 1234.5 arrives as "1.2345e+03" and leaves digits "12345" and exp 3, so the point goes after
  // the fourth digit.
  for (std::size_t i = start; i < e; ++i)
    if (sci[i] != '.') digits += sci[i];
  int exp = std::atoi(sci.c_str() + e + 1);

  std::string out = negative ? "-" : "";
  // Plain form covers magnitudes from 0.0001 up to, but not including, 1e15.
  if (exp > -5 && exp < 15) {
    if (exp < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-exp - 1), '0');
      out += digits;
    } else if (static_cast<std::size_t>(exp) + 1 >= digits.size()) {
      // Whole numbers get no point: 1200 has digits "12" and exp 3, so two zeros are added.
      out += digits;
      out.append(static_cast<std::size_t>(exp) + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, static_cast<std::size_t>(exp) + 1);
      out += '.';
      out += digits.substr(static_cast<std::size_t>(exp) + 1);
    }
    return out;
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += '.';
    out += digits.substr(1);
  }
  // The exponent has a sign and at least two digits: 1.5e-7 prints as "1.5E-07".
  out += exp < 0 ? "E-" : "E+";
  int mag = exp < 0 ? -exp : exp;
  if (mag < 10) out += '0';
  out += std::to_string(mag);
  return out;
}

// The text without white space around and its sign; none for a second sign or nothing
// after the sign.
std::optional<std::string_view> unsignedPart(std::string_view text, bool& negative) {
  std::string_view s = trimText(text);
  negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    // Only the start of the view moves, so the sign still sits right before data(); parseInteger
    // steps back onto it.
    s.remove_prefix(1);
  }
  if (s.empty() || s[0] == '+' || s[0] == '-') return std::nullopt;
  return s;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

template <class T>
std::optional<T> parse(std::string_view text) {
  bool negative = false;
  auto part = unsignedPart(text, negative);
  if (!part) return std::nullopt;
  std::string_view s = *part;
  // These words match the spellings layOut writes, case included. A sign before NaN is accepted
  // and dropped.
  if (s == "NaN") return std::numeric_limits<T>::quiet_NaN();
  if (s == "Infinity")
    return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
  // from_chars would also take "inf" and "nan" spellings: only digits, '.' and exponents pass.
  if (!isDigit(s[0]) && s[0] != '.') return std::nullopt;
  T value{};
  auto res = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // "1.5x" stops before the end and "1e999" is out of range; both give none.
  if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
  // Negating afterwards keeps the sign of zero, so "-0" reads back as -0.
  return negative ? -value : value;
}

template <class T>
std::optional<T> parseInteger(std::string_view text) {
  bool negative = false;
  auto part = unsignedPart(text, negative);
  if (!part || !isDigit(part->front())) return std::nullopt;
  // Digits and the '-' right before them, so that the most negative value reads too.
  const char* first = negative ? part->data() - 1 : part->data();
  const char* last = part->data() + part->size();
  T value{};
  auto res = std::from_chars(first, last, value);
  // Out of range gives none rather than a saturated value, and "1.0" fails because reading stops
  // at the point.
  if (res.ec != std::errc() || res.ptr != last) return std::nullopt;
  return value;
}

}  // namespace

std::string formatFloat(float v) {
  // Stays in float: 0.1f prints as "0.1", where widening to double first would print more digits.
  return layOut(v);
}
std::string formatFloat(double v) {
  return layOut(v);
}

std::string formatFixed(double v, int decimals) {
  if (!std::isfinite(v)) return layOut(v);
  if (decimals < 0) decimals = 0;
  if (decimals > 17) decimals = 17;
  // The longest result fits: a sign, 309 digits, a point and 17 decimals make 328 characters.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (res.ec != std::errc()) return layOut(v);
  return std::string(buf, res.ptr);
}

std::optional<float> parseFloat(std::string_view text) {
  return parse<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
  return parse<double>(text);
}

std::optional<std::int32_t> parseInt32(std::string_view text) {
  return parseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
  return parseInteger<std::int64_t>(text);
}

}  // namespace engine

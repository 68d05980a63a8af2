/*
 * Parses JSON text and reads values out of it without letting bad data throw to the caller. Text
 * is checked for nesting depth and then parsed; member() looks up a key, the as...() functions
 * convert a node or give a fallback, and the read() functions combine both to fill a field. They
 * pass the field's current value as the fallback, so defaults set beforehand survive missing or
 * unsuitable members. The read() overloads that take `what` also log a warning when a member has
 * the wrong kind.
 */
#include "engine/json/Json.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "engine/core/Console.h"

namespace engine {

namespace {

// Deepest bracket nesting outside strings; stops counting once past the limit.
bool nestedTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it still count as text.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      // Stray closing brackets must not push the depth below zero, or later openings would be
      // undercounted. Malformed text is left for the parser to reject.
      if (depth > 0) --depth;
    }
  }
  return false;
}

// Clamps before the cast because converting an out-of-range double to int is undefined: 3e9 gives
// 2147483647, 2.9 gives 2 and -2.9 gives -2. NaN fails both comparisons and would reach the cast,
// so callers must filter it out first.
int saturate(double v) {
  if (v <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  return static_cast<int>(v);  // truncates toward zero
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string_view what) {
  // Runs before the parse, so text that is too deep never becomes a Json value.
  if (nestedTooDeep(text)) {
    console::error("JSON of " + std::string(what) + " is nested deeper than " +
                   std::to_string(kMaxJsonDepth) + " levels");
    return std::nullopt;
  }
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    console::error("JSON of " + std::string(what) + " does not parse: " + e.what());
  }
  return std::nullopt;
}

std::string dump(const Json& value) {
  // Indent -1 writes everything on one line. The replace handler substitutes invalid UTF-8, where
  // the default handler would throw.
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A member that is present with the value null gives a pointer to that null node, so callers can
// tell it from a missing one. The pointer refers into `object` and must not outlive it.
const Json* member(const Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

Json* member(Json& object, std::string_view key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

int asInt(const Json& value, int fallback) {
  // Must come before the integer test, which is also true for unsigned values: read as int64, a
  // value above its range would wrap to a negative number. Here 3000000000 becomes 2147483647.
  if (value.is_number_unsigned()) {
    auto u = value.get<std::uint64_t>();
    return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(u);
  }
  if (value.is_number_integer()) {
    auto i = value.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(i);
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    return std::isnan(d) ? fallback : saturate(d);
  }
  return fallback;
}

float asFloat(const Json& value, float fallback) {
  if (value.is_number_unsigned()) return static_cast<float>(value.get<std::uint64_t>());
  if (value.is_number_integer()) return static_cast<float>(value.get<std::int64_t>());
  if (value.is_number_float()) {
    double d = value.get<double>();
    if (std::isnan(d)) return fallback;
    constexpr double kMax = std::numeric_limits<float>::max();
    // Clamps first, since narrowing a double beyond the float range is undefined; 1e300 and
    // infinity both become the largest float.
    return static_cast<float>(d < -kMax ? -kMax : d > kMax ? kMax : d);
  }
  return fallback;
}

bool asBool(const Json& value, bool fallback) {
  // Numbers are not converted: 1 gives the fallback, not true.
  return value.is_boolean() ? value.get<bool>() : fallback;
}

std::string asString(const Json& value, std::string_view fallback) {
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

// The pointer overloads accept the result of member() directly, treating a missing member like a
// value of the wrong kind.
int asInt(const Json* value, int fallback) {
  return value ? asInt(*value, fallback) : fallback;
}
float asFloat(const Json* value, float fallback) {
  return value ? asFloat(*value, fallback) : fallback;
}
bool asBool(const Json* value, bool fallback) {
  return value ? asBool(*value, fallback) : fallback;
}
std::string asString(const Json* value, std::string_view fallback) {
  return value ? asString(*value, fallback) : std::string(fallback);
}

void read(const Json& object, std::string_view key, int& field) {
  field = asInt(member(object, key), field);
}
void read(const Json& object, std::string_view key, float& field) {
  field = asFloat(member(object, key), field);
}
void read(const Json& object, std::string_view key, bool& field) {
  field = asBool(member(object, key), field);
}
void read(const Json& object, std::string_view key, std::string& field) {
  if (const Json* node = member(object, key); node && node->is_string())
    field = node->get<std::string>();
}
// Unlike the checked overload, this one ignores an explicit null and keeps the current text.
void read(const Json& object, std::string_view key, std::optional<std::string>& field) {
  if (const Json* node = member(object, key); node && node->is_string())
    field = node->get<std::string>();
}

// Joins the two with a dot: "hero" and "hp" give "hero.hp".
std::string memberPath(std::string_view what, std::string_view key) {
  std::string path(what);
  path += '.';
  path += key;
  return path;
}

void warnWrongKind(std::string_view path, const Json& node, std::string_view kind,
                   std::string_view outcome) {
  console::warning(std::string(path) + ": " + dump(node) + " is not " + std::string(kind) + "; " +
                   std::string(outcome));
}

namespace {
// The member, or null (and one line when it is there but `accepts` refuses it).
template <class Accepts>
const Json* checkedMember(const Json& object, std::string_view key, std::string_view what,
                          Accepts accepts, std::string_view kind) {
  const Json* node = member(object, key);
  // A missing member returns null without a warning, since leaving a key out is allowed.
  if (!node || accepts(*node)) return node;
  warnWrongKind(memberPath(what, key), *node, kind);
  return nullptr;
}
}  // namespace

// Any number is accepted without a warning, even if asInt() has to change it: 2.7 is stored as 2.
// A null is not a number, so it warns and the field keeps its value.
void read(const Json& object, std::string_view key, int& field, std::string_view what) {
  const auto* node = checkedMember(
      object, key, what, [](const Json& n) { return n.is_number(); }, "a number");
  field = asInt(node, field);
}
void read(const Json& object, std::string_view key, float& field, std::string_view what) {
  const auto* node = checkedMember(
      object, key, what, [](const Json& n) { return n.is_number(); }, "a number");
  field = asFloat(node, field);
}
void read(const Json& object, std::string_view key, bool& field, std::string_view what) {
  const auto* node = checkedMember(
      object, key, what, [](const Json& n) { return n.is_boolean(); }, "true or false");
  field = asBool(node, field);
}
// Null counts as the wrong kind here, because a plain string has no state for "none"; the optional
// overload accepts it.
void read(const Json& object, std::string_view key, std::string& field, std::string_view what) {
  const auto* node = checkedMember(
      object, key, what, [](const Json& n) { return n.is_string(); }, "a text");
  if (node) field = node->get<std::string>();
}
void read(const Json& object, std::string_view key, std::optional<std::string>& field,
          std::string_view what) {
  const auto* node = checkedMember(
      object, key, what, [](const Json& n) { return n.is_string() || n.is_null(); }, "a text");
  if (!node) return;
  // An explicit null clears the optional, whereas a missing or refused member has already returned
  // above and leaves it untouched.
  if (node->is_null())
    field.reset();
  else
    field = node->get<std::string>();
}

}  // namespace engine

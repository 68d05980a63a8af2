#pragma once
// The JSON document type and its typed reads. Nothing here throws.
//
// Text:
//   Members keep insertion order. Compact text has no white space. Integers print
//   without a decimal point ("2"); a floating-point number always prints with one
//   ("2.0", "0.5", "1e+20"), in the shortest form that reads back to the same double.
//   NaN and infinities print as null. A float stored from a 32-bit value prints the
//   digits of its double ((double)0.1f is "0.10000000149011612").
//
// Coercion rules of the typed reads (one set, used everywhere):
//   asInt    integer numbers, saturated to the int32 range; floating-point numbers
//            truncated toward zero and saturated (NaN gives the fallback)
//   asFloat  any number (integers convert, rounding to the nearest float; beyond the
//            float range saturated; NaN gives the fallback)
//   asBool   booleans only
//   asString strings only
//   Strings are not numbers ("5" is no int), booleans are not numbers and numbers are
//   not booleans, numbers are not strings; null, absent (nullptr) and every other kind
//   give the fallback.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper documents are refused: copying and printing a document recurse per level.
inline constexpr int kMaxJsonDepth = 512;

// Parsing and printing
// Bad text, or nesting deeper than kMaxJsonDepth, gives none and one console line naming `what`.
std::optional<Json> parseJson(std::string_view text, std::string_view what);
std::string dump(const Json& value);  // compact; invalid UTF-8 in strings prints as U+FFFD

// Navigation
const Json* member(const Json& object, std::string_view key);  // nullptr: not an object or missing
Json* member(Json& object, std::string_view key);              // same, writable

// Typed reads (rules above); the pointer forms take nullptr as absent
int asInt(const Json& value, int fallback = 0);
float asFloat(const Json& value, float fallback = 0.0f);
bool asBool(const Json& value, bool fallback = false);
std::string asString(const Json& value, std::string_view fallback = "");
int asInt(const Json* value, int fallback = 0);
float asFloat(const Json* value, float fallback = 0.0f);
bool asBool(const Json* value, bool fallback = false);
std::string asString(const Json* value, std::string_view fallback = "");

}  // namespace engine

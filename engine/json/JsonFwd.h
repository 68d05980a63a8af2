#pragma once
// The JSON document type by name and the non-template reads (the rules are in Json.h),
// for headers that only pass documents around; the JSON library itself is in Json.h.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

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

// Field reads (rules above)
void read(const Json& object, std::string_view key, int& field);
void read(const Json& object, std::string_view key, float& field);
void read(const Json& object, std::string_view key, bool& field);
void read(const Json& object, std::string_view key, std::string& field);
// Texts only; anything else leaves it none (or as it was).
void read(const Json& object, std::string_view key, std::optional<std::string>& field);

// Checked field reads (rules above)
void read(const Json& object, std::string_view key, int& field, std::string_view what);
void read(const Json& object, std::string_view key, float& field, std::string_view what);
void read(const Json& object, std::string_view key, bool& field, std::string_view what);
void read(const Json& object, std::string_view key, std::string& field, std::string_view what);
void read(const Json& object, std::string_view key, std::optional<std::string>& field,
          std::string_view what);

// The pieces of the checked reads, for field types declared elsewhere.
std::string memberPath(std::string_view what, std::string_view key);  // "<what>.<key>"
// The line for a member of another kind: "<path>: <node> is not <kind>; <outcome>".
void warnWrongKind(std::string_view path, const Json& node, std::string_view kind,
                   std::string_view outcome = "the default is kept");

}  // namespace engine

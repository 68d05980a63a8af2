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
//
// Field reads (`read(json, key, field)`), the way every record's fromJson reads its
// members: the member is read by the rules above with the field's own value as the
// fallback, so an absent member, or one of another kind, leaves the field at its default.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// A record type: built from a node by `static T fromJson(const Json&)`.
template <class T>
concept JsonRecord = requires(const Json& j) {
  { T::fromJson(j) } -> std::same_as<T>;
};

// Field reads (rules above)
void read(const Json& object, std::string_view key, int& field);
void read(const Json& object, std::string_view key, float& field);
void read(const Json& object, std::string_view key, bool& field);
void read(const Json& object, std::string_view key, std::string& field);
// Texts only; anything else leaves it none (or as it was).
void read(const Json& object, std::string_view key, std::optional<std::string>& field);
// A record member: T::fromJson of the node, whatever its kind.
template <JsonRecord T>
void read(const Json& object, std::string_view key, T& field);
// An array member, element by element: records (or shared records) through fromJson;
// for any other element type, the text elements (texts, names). Elements of another kind
// are skipped; a member that is not an array leaves the field as it was.
template <class T>
void read(const Json& object, std::string_view key, std::vector<T>& field);

// Implementation

namespace detail {
template <class T>
struct SharedRecord : std::false_type {};
template <JsonRecord T>
struct SharedRecord<std::shared_ptr<T>> : std::true_type {};

template <class T>
std::optional<T> listElement(const Json& item) {
  if constexpr (JsonRecord<T>) {
    return T::fromJson(item);
  } else if constexpr (SharedRecord<T>::value) {
    using Record = typename T::element_type;
    return std::make_shared<Record>(Record::fromJson(item));
  } else {
    static_assert(
        requires { T{std::string()}; }, "list elements are records or made from texts");
    if (!item.is_string()) return std::nullopt;
    return T{item.get<std::string>()};
  }
}
}  // namespace detail

template <JsonRecord T>
void read(const Json& object, std::string_view key, T& field) {
  if (const Json* node = member(object, key)) field = T::fromJson(*node);
}

template <class T>
void read(const Json& object, std::string_view key, std::vector<T>& field) {
  const Json* node = member(object, key);
  if (!node || !node->is_array()) return;
  field.clear();
  for (const auto& item : *node)
    if (auto element = detail::listElement<T>(item)) field.push_back(std::move(*element));
}

}  // namespace engine

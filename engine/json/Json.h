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
//
// Checked field reads (`read(json, key, field, what)`, `what` naming the record): the
// same, and a member that is there but of another kind writes one warning line
//   "<what>.<key>: <member> is not <kind>; the default is kept"
// Null is of another kind, except for fields that can hold none (an optional text, a
// shared record; a template slot, see Templates.h), which it sets to none. Records are
// objects only; one whose fromJson takes a name gets "<what>.<key>". List elements of
// another kind are skipped with one line each ("<what>.<key>[i]: <element> is not <kind>;
// skipped"). Enumerations: EnumInfo.h.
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

// A record whose fromJson also takes the name its own lines give it.
template <class T>
concept JsonNamedRecord = requires(const Json& j, const std::string& what) {
  { T::fromJson(j, what) } -> std::same_as<T>;
};
template <class T>
concept AnyJsonRecord = JsonRecord<T> || JsonNamedRecord<T>;

// Checked field reads (rules above)
void read(const Json& object, std::string_view key, int& field, std::string_view what);
void read(const Json& object, std::string_view key, float& field, std::string_view what);
void read(const Json& object, std::string_view key, bool& field, std::string_view what);
void read(const Json& object, std::string_view key, std::string& field, std::string_view what);
void read(const Json& object, std::string_view key, std::optional<std::string>& field,
          std::string_view what);
template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, T& field, std::string_view what);
template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, std::shared_ptr<T>& field,
          std::string_view what);
template <class T>
void read(const Json& object, std::string_view key, std::vector<T>& field, std::string_view what);

// The pieces of the checked reads, for field types declared elsewhere.
std::string memberPath(std::string_view what, std::string_view key);  // "<what>.<key>"
// The line for a member of another kind: "<path>: <node> is not <kind>; <outcome>".
void warnWrongKind(std::string_view path, const Json& node, std::string_view kind,
                   std::string_view outcome = "the default is kept");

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

template <class T>
struct SharedAnyRecord : std::false_type {};
template <AnyJsonRecord T>
struct SharedAnyRecord<std::shared_ptr<T>> : std::true_type {};

template <AnyJsonRecord T>
T namedRecord(const Json& node, const std::string& path) {
  if constexpr (JsonNamedRecord<T>)
    return T::fromJson(node, path);
  else
    return T::fromJson(node);
}

// An element of a checked list read, or none with one line.
template <class T>
std::optional<T> checkedListElement(const Json& item, const std::string& path) {
  const char* kind = "a text";
  if constexpr (AnyJsonRecord<T>) {
    if (item.is_object()) return namedRecord<T>(item, path);
    kind = "a record";
  } else if constexpr (SharedAnyRecord<T>::value) {
    using Record = typename T::element_type;
    if (item.is_object()) return std::make_shared<Record>(namedRecord<Record>(item, path));
    kind = "a record";
  } else {
    if (auto element = listElement<T>(item)) return element;
  }
  warnWrongKind(path, item, kind, "skipped");
  return std::nullopt;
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

template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, T& field, std::string_view what) {
  const Json* node = member(object, key);
  if (!node) return;
  if (node->is_object())
    field = detail::namedRecord<T>(*node, memberPath(what, key));
  else
    warnWrongKind(memberPath(what, key), *node, "a record");
}

template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, std::shared_ptr<T>& field,
          std::string_view what) {
  const Json* node = member(object, key);
  if (!node) return;
  if (node->is_null())
    field = nullptr;
  else if (node->is_object())
    field = std::make_shared<T>(detail::namedRecord<T>(*node, memberPath(what, key)));
  else
    warnWrongKind(memberPath(what, key), *node, "a record");
}

template <class T>
void read(const Json& object, std::string_view key, std::vector<T>& field, std::string_view what) {
  const Json* node = member(object, key);
  if (!node) return;
  const std::string path = memberPath(what, key);
  if (!node->is_array()) {
    warnWrongKind(path, *node, "a list");
    return;
  }
  field.clear();
  for (std::size_t i = 0; i < node->size(); ++i)
    if (auto element =
            detail::checkedListElement<T>((*node)[i], path + "[" + std::to_string(i) + "]"))
      field.push_back(std::move(*element));
}

}  // namespace engine

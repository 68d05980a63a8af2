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
// skipped"). Enumerations: EnumInfo.h, read by enumFromJson below.
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumInfo.h"
#include "engine/json/JsonFwd.h"

namespace engine {

// The document type and the non-template reads are declared in JsonFwd.h.

// A record type: built from a node by `static T fromJson(const Json&)`.
template <class T>
concept JsonRecord = requires(const Json& j) {
  { T::fromJson(j) } -> std::same_as<T>;
};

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

// Checked field reads of records and lists
template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, T& field, std::string_view what);
template <AnyJsonRecord T>
void read(const Json& object, std::string_view key, std::shared_ptr<T>& field,
          std::string_view what);
template <class T>
void read(const Json& object, std::string_view key, std::vector<T>& field, std::string_view what);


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

// A member stored in a data asset by name (or by value); the fallback, with one console
// line naming `what`, for anything else. An absent field gives the fallback quietly.
template <NamedEnum E>
E enumFromJson(const Json* node, E fallback, std::string_view what) {
  if (!node) return fallback;
  const EnumInfo& info = enumInfo(E{});
  if (node->is_string())
    if (auto v = info.value(node->get<std::string>())) return static_cast<E>(*v);
  if (node->is_number_integer() && !info.name(asInt(*node)).empty())
    return static_cast<E>(asInt(*node));
  console::warning(std::string(what) + ": " + dump(*node) + " is not a member of " +
                   info.typeName());
  return fallback;
}

// The checked field read of a member of a named enumeration (EnumInfo.h): an absent
// member keeps the field quietly; anything else that names no member keeps it with the
// line above, naming "<what>.<key>".
template <NamedEnum E>
void read(const Json& object, std::string_view key, E& field, std::string_view what) {
  field = enumFromJson(member(object, key), field, memberPath(what, key));
}

}  // namespace engine

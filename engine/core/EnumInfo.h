#pragma once
// Enumerations that know their member names. The names double as stored keys, event
// names and audio group names, so they are kept exactly as declared.
//
//   NAMED_ENUM(keyMusic, None, BG_Home, BG_Gameplay, BG_Gacha)     at namespace scope
//   NAMED_NESTED_ENUM(keySound, sfx_Click, ...)                    inside a class
//   enumInfo(keyMusic{}).name(1) == "BG_Home"
// Members may carry explicit values ("Coin = 2"); the others count on from the previous one.
// Reading one from JSON: enumFromJson and the checked read in Json.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"

namespace engine {

class EnumInfo {
 public:
  struct Member {
    std::string name;
    std::int32_t value;
  };

  // `list` is the stringised member list of the declaration.
  EnumInfo(std::string_view typeName, std::string_view list);

  const std::string& typeName() const { return typeName_; }
  const std::vector<Member>& members() const { return members_; }  // declaration order
  std::string_view name(std::int32_t value) const;                 // "" for no member
  std::optional<std::int32_t> value(std::string_view name) const;  // exact case; none
  std::vector<std::string> names() const;                          // declaration order

 private:
  std::string typeName_;
  std::vector<Member> members_;
};

template <class E>
concept NamedEnum = requires(E e) {
  { enumInfo(e) } -> std::same_as<const EnumInfo&>;
};

// The member name of a value ("" for a value that names no member).
template <NamedEnum E>
std::string_view enumName(E value) {
  return enumInfo(E{}).name(static_cast<std::int32_t>(value));
}

// The member of that exact name, or none.
template <NamedEnum E>
std::optional<E> enumFromName(std::string_view name) {
  auto v = enumInfo(E{}).value(name);
  if (!v) return std::nullopt;
  return static_cast<E>(*v);
}

}  // namespace engine

#define NAMED_ENUM_INFO_(Name, ...)                            \
  const ::engine::EnumInfo& enumInfo(Name) {                   \
    static const ::engine::EnumInfo info(#Name, #__VA_ARGS__); \
    return info;                                               \
  }

// An enumeration at namespace scope with its member names.
#define NAMED_ENUM(Name, ...)                     \
  enum class Name : std::int32_t { __VA_ARGS__ }; \
  inline NAMED_ENUM_INFO_(Name, __VA_ARGS__)

// The same inside a class; the names are found through the enclosing class.
#define NAMED_NESTED_ENUM(Name, ...)              \
  enum class Name : std::int32_t { __VA_ARGS__ }; \
  friend NAMED_ENUM_INFO_(Name, __VA_ARGS__)

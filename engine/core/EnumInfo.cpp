/*
 * Parses the stringised member list of an enum declaration once into name and value pairs, then
 * answers lookups both ways by scanning them in declaration order.
 */
#include "engine/core/EnumInfo.h"

#include <charconv>

#include "engine/core/TextParts.h"

namespace engine {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view list) : typeName_(typeName) {
  std::int32_t next = 0;
  while (!list.empty()) {
    auto comma = list.find(',');
    std::string_view item = trimText(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    // A trailing comma leaves an empty item, which is skipped without using up a value.
    if (item.empty()) continue;
    std::string_view name = item;
    if (auto eq = item.find('='); eq != std::string_view::npos) {
      name = trimText(item.substr(0, eq));
      std::string_view number = trimText(item.substr(eq + 1));
      // Declarations are ours and written with plain decimal values.
      std::from_chars(number.data(), number.data() + number.size(), next);
    }
    // Without an explicit value the running counter applies: "None, Coin = 2, Gem" gives 0, 2, 3.
    members_.push_back({std::string(name), next});
    ++next;
  }
}

std::string_view EnumInfo::name(std::int32_t value) const {
  // The first declared wins when members share a value; the returned view points into members_.
  for (const auto& m : members_)
    if (m.value == value) return m.name;
  return {};
}

std::optional<std::int32_t> EnumInfo::value(std::string_view name) const {
  for (const auto& m : members_)
    if (m.name == name) return m.value;
  return std::nullopt;
}

std::vector<std::string> EnumInfo::names() const {
  std::vector<std::string> out;
  out.reserve(members_.size());
  for (const auto& m : members_) out.push_back(m.name);
  return out;
}

}  // namespace engine

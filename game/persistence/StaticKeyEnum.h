#pragma once
// Game constants, small enumerations and lookups between enumeration members and
// their names.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/PerEngine.h"
#include "game/monetisation/ParameterEvent.h"

namespace game {

// Root keys and path levels of the save store's nested-path layer.
NAMED_ENUM(NodeDataSave, None, DataGameplaySave)
// Value kinds of the nested-path layer; only Int, String and JSON are handled.
NAMED_ENUM(TypeValue, Array, Bool, Double, Float, Int, Long, String, JSON)

// One cached name list: the key of the entry and the member names (none for an
// enumeration without members).
struct EnumToListCache {
  std::string enumName;
  std::shared_ptr<const std::vector<std::string>> enumValues;
};

class StaticKeyEnum {
 public:
  NAMED_NESTED_ENUM(TypeCamPos, Cam_Default)
  NAMED_NESTED_ENUM(TypeReward, None, Free, RewardAds)
  NAMED_NESTED_ENUM(AnimKey, Idle, Idle_Carry, Walk, Walk_Carry, Run, Run_Carry, Work, SitDown_Wait,
                    Happy)
  NAMED_NESTED_ENUM(ObjectDecorId)
  NAMED_NESTED_ENUM(EventAnimationKey)  // animation-event names of the clip driver

  // Constants
  static constexpr std::int32_t costGachaEgg = 50;
  static constexpr std::int32_t coinSellEgg = 10;
  static constexpr std::int32_t coinOfferValue = 100;  // coins of the coin offer
  // Name lists in the order they were cached; never shrinks during a run.
  static inline engine::PerEngine<std::vector<EnumToListCache>> enumToListCaches;

  // Name lookups
  template <engine::NamedEnum T>
  static std::optional<std::vector<std::string>> EnumToList();  // a new list; none without members
  // The cached list for `enumName` (the same list every time), else built and appended.
  template <engine::NamedEnum T>
  static std::shared_ptr<const std::vector<std::string>> EnumToList(std::string_view enumName);
  static std::shared_ptr<const std::vector<std::string>> getListEnumCache(
      std::string_view enumName);  // none when never cached
  // The member of that exact name; none and one console line for any other text.
  template <engine::NamedEnum T>
  static std::optional<T> getEnumValue(std::string_view value);

  // The text of each element of a save-document member; empty when it is missing.
  static std::vector<std::string> getListSave(std::string_view keySave);
  // The first parameter with that key, or none.
  static std::optional<ParameterEvent> getParameter(std::span<const ParameterEvent> parameters,
                                                    std::string_view key);
};

template <engine::NamedEnum T>
std::optional<std::vector<std::string>> StaticKeyEnum::EnumToList() {
  const engine::EnumInfo& info = enumInfo(T{});
  if (info.members().empty()) return std::nullopt;
  return info.names();
}

template <engine::NamedEnum T>
std::shared_ptr<const std::vector<std::string>> StaticKeyEnum::EnumToList(
    std::string_view enumName) {
  if (auto cached = getListEnumCache(enumName)) return cached;
  std::shared_ptr<const std::vector<std::string>> list;
  if (auto names = EnumToList<T>()) list = std::make_shared<const std::vector<std::string>>(*names);
  enumToListCaches->push_back({std::string(enumName), list});
  return list;
}

template <engine::NamedEnum T>
std::optional<T> StaticKeyEnum::getEnumValue(std::string_view value) {
  if (auto member = engine::enumFromName<T>(value)) return member;
  engine::console::warning("getEnumValue: \"" + std::string(value) + "\" is not a member of " +
                           enumInfo(T{}).typeName() + "; not found");
  return std::nullopt;
}

}  // namespace game

/*
 * Looks up cached enumeration names and event parameters by linear search, first match winning,
 * and reads string lists out of the save document through the scene's SaveGame, giving an empty
 * list when there is none.
 */
#include "game/persistence/StaticKeyEnum.h"

#include "engine/json/Json.h"
#include "game/persistence/SaveGame.h"

namespace game {

std::shared_ptr<const std::vector<std::string>> StaticKeyEnum::getListEnumCache(
    std::string_view enumName) {
  for (const auto& entry : enumToListCaches.get())
    if (entry.enumName == enumName) return entry.enumValues;
  return nullptr;
}

std::vector<std::string> StaticKeyEnum::getListSave(std::string_view keySave) {
  std::vector<std::string> out;
  SaveGame* store = SaveGame::instance->get();
  if (!store) {
    engine::console::warning("getListSave: no save store in the scene");
    return out;
  }
  auto member = store->getValueNode(keySave, engine::Json::object());
  if (!member || !member->is_array()) return out;
  // Strings are taken as they are, since dump would wrap them in quotes; other elements become
  // their JSON text, so 5 gives "5".
  for (const auto& element : *member)
    out.push_back(element.is_string() ? element.get<std::string>() : engine::dump(element));
  return out;
}

std::optional<ParameterEvent> StaticKeyEnum::getParameter(
    std::span<const ParameterEvent> parameters, std::string_view key) {
  for (const auto& parameter : parameters)
    if (parameter.key == key) return parameter;
  return std::nullopt;
}

}  // namespace game

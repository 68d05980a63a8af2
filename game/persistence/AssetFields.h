#pragma once
// Reads shared by the game's data-asset records.
#include <string>
#include <vector>

#include "engine/core/Templates.h"
#include "engine/json/Json.h"

namespace game {

// The text elements of an array field, in order; other elements and other kinds are skipped.
inline std::vector<std::string> textList(const engine::Json* node) {
  std::vector<std::string> out;
  if (!node || !node->is_array()) return out;
  for (const auto& item : *node)
    if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

// Template names of an array field.
inline std::vector<engine::Template> templateList(const engine::Json* node) {
  std::vector<engine::Template> out;
  for (auto& name : textList(node)) out.push_back({name});
  return out;
}

// Each element of an array field read as a record.
template <class T>
std::vector<T> recordList(const engine::Json* node) {
  std::vector<T> out;
  if (!node || !node->is_array()) return out;
  for (const auto& item : *node) out.push_back(T::fromJson(item));
  return out;
}

}  // namespace game

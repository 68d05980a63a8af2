#include "engine/core/MethodTable.h"

namespace engine {

const MethodTable::Fn* MethodTable::find(std::string_view name) const {
  for (const MethodTable* t = this; t; t = t->parent_) {
    auto it = t->methods_.find(name);
    if (it != t->methods_.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace engine

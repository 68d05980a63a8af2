/*
 * Resolves callable names through the chain of base class tables and words argument types.
 */
#include "engine/core/MethodTable.h"

#include <iterator>

namespace engine {

const char* describeArgument(std::size_t variantIndex) {
  // Indexed by MethodArg's alternatives, so both must keep the same order.
  static const char* const kNames[] = {"none", "an int", "a float", "a bool", "a text"};
  return variantIndex < std::size(kNames) ? kNames[variantIndex] : "?";
}

const MethodTable::Method* MethodTable::find(std::string_view name) const {
  for (const MethodTable* t = this; t; t = t->parent_) {
    auto it = t->methods_.find(name);
    if (it != t->methods_.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace engine

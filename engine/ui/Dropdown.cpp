/*
 * Keeps the selected index within the option list and reports changes made through setValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace engine {

void Dropdown::setValue(int index) {
  if (options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (index == value_) return;
  value_ = index;
  onValueChanged.invoke(value_);
}

// Writes the index directly, so listeners are not told about the reset.
void Dropdown::clearOptions() {
  options.clear();
  value_ = 0;
}

void Dropdown::addOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t});
}

std::string Dropdown::selectedText() const {
  // The options list is public, so a caller may have shortened it below the index.
  if (value_ < 0 || value_ >= static_cast<int>(options.size())) return {};
  return options[static_cast<std::size_t>(value_)].text;
}

}  // namespace engine

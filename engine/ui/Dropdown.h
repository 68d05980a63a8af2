#pragma once
// Dropdown: a list of options and the selected one. The option list itself is not
// shown on a click: a caller selects with setValue.
#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Dropdown : public Selectable {
  ENGINE_TYPE(Dropdown, Selectable)

 public:
  struct OptionData {
    std::string text;
  };

  std::vector<OptionData> options;
  EventList<int> onValueChanged;  // with the new index, on every change

  int value() const { return value_; }  // index of the selected option
  // Clamped to the options; calls onValueChanged when it changes. Ignored with no options.
  void setValue(int index);
  void clearOptions();                                     // no options, value 0
  void addOptions(const std::vector<std::string>& texts);  // appends one option per text
  // The selected option's text; empty with no options.
  std::string selectedText() const;

 private:
  int value_ = 0;
};

}  // namespace engine

#pragma once
// InputField: a line of text the player types; headless callers set it.
#include <string>

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
  ENGINE_TYPE(InputField, Selectable)

 public:
  EventList<std::string> onValueChanged;  // with the new text, on every change
  EventList<std::string> onEndEdit;       // with the text, when editing ends

  const std::string& text() const { return text_; }
  void setText(std::string text);  // calls onValueChanged when it changes
  void endEdit();                  // the player is done typing: onEndEdit

 private:
  std::string text_;
};

}  // namespace engine

/*
 * Keeps the field's text and tells listeners of real changes and finished edits.
 */
#include "engine/ui/InputField.h"

#include <utility>

namespace engine {

void InputField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.invoke(text_);
}

void InputField::endEdit() {
  onEndEdit.invoke(text_);
}

}  // namespace engine

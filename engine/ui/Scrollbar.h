#pragma once
// Scrollbar: a position from 0 to 1; a scroll view linked to it follows it.
#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable {
  ENGINE_TYPE(Scrollbar, Selectable)

 public:
  float size = 0.2f;                // the handle's share of the bar, 0 to 1
  EventList<float> onValueChanged;  // with the new value, on every change

  float value() const { return value_; }
  void setValue(float v);  // clamped to [0, 1]; calls onValueChanged when it changes
  void setValueWithoutNotify(float v);

 private:
  float value_ = 0.0f;
};

}  // namespace engine

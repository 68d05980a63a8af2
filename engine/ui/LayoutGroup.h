#pragma once
// Layout groups: how a scene lays out an object's children. Settings only: nothing
// here moves or sizes the children; scene builders place them.
#include "engine/core/Component.h"

namespace engine {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  ENGINE_TYPE(LayoutGroup, Component)

 public:
  RectOffset padding;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)

 public:
  float spacing = 0.0f;  // between neighbouring children, canvas units
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

}  // namespace engine

#pragma once
// ContentSizeFitter: how a scene sizes an object to its content. Settings only.
#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  ENGINE_TYPE(ContentSizeFitter, Component)

 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine

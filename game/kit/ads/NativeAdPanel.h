#pragma once
// Shows one native ad inside a container of the scene. The game switches a panel on and off
// by its object.
#include "engine/core/Component.h"

namespace game {

class NativeAdPanel : public engine::Component {
  ENGINE_TYPE(NativeAdPanel, engine::Component)
};

}  // namespace game

#pragma once
// The rate prompt: five stars, a rate button and a not-now button.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace game {

class RatePanel : public engine::Component {
  ENGINE_TYPE_METHODS(RatePanel, engine::Component)

 public:
  // Fields
  engine::Ref<engine::Transform> ratePanel;  // the prompt's root
  engine::Ref<engine::Transform> starPos;    // the five stars; each star's child 0 is lit

  // Operations
  void openRatePanel();  // "rate_show", every star lit, the prompt shown
};

}  // namespace game

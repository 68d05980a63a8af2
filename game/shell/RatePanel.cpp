#include "game/shell/RatePanel.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "game/kit/core/EventNameTracking.h"
#include "game/monetisation/AdsController.h"

namespace game {

void RatePanel::declareMethods(engine::MethodTable& t) {
  t.add("openRatePanel", &RatePanel::openRatePanel);
}

void RatePanel::openRatePanel() {
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(engine::enumName(EventNameTracking::rate_show));
  if (starPos)
    for (engine::Transform* star : starPos->children())
      if (engine::Transform* lit = star->child(0)) lit->gameObject().setActive(true);
  if (!ratePanel) {
    engine::console::error(describe() + ": ratePanel is missing");
    return;
  }
  ratePanel->gameObject().setActive(true);
}

}  // namespace game

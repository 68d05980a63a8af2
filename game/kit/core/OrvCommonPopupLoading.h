#pragma once
// The kit's full-screen loading overlay, shown before full-screen ads. Its visibility
// is the active state of its object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class OrvCommonPopupLoading : public engine::Component {
  ENGINE_TYPE(OrvCommonPopupLoading, engine::Component)

 public:
  engine::Ref<engine::SceneObject> IconAds;  // the ad icon, shown or hidden per request

  // Shows the overlay, the ad icon when asked, and hides it after `timeOut` seconds of
  // real time. A second show while shown adds a second time-out.
  void ShowLoading(bool isHasIconAd, float timeOut);
  // Hides the overlay; a pending time-out ends with it.
  void HideLoading();

 private:
  engine::Sequence DelayTimeOut(float timeOut);
};

}  // namespace game

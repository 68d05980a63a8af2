#include "game/kit/core/OrvCommonPopupLoading.h"

#include "engine/core/SceneObject.h"

namespace game {

void OrvCommonPopupLoading::ShowLoading(bool isHasIconAd, float timeOut) {
  gameObject().setActive(true);
  if (engine::SceneObject* icon = IconAds.get()) icon->setActive(isHasIconAd);
  // The time-out runs on this object, so hiding it ends the wait too.
  if (isActiveAndEnabled()) startSequence(DelayTimeOut(timeOut));
}

void OrvCommonPopupLoading::HideLoading() {
  gameObject().setActive(false);
}

engine::Sequence OrvCommonPopupLoading::DelayTimeOut(float timeOut) {
  co_await engine::realSeconds(timeOut);
  HideLoading();
}

}  // namespace game

/*
 * Forwards play requests to the level shell, the user-interface hub and the ad bridge. The
 * controllers are looked up through their static `instance` on every call, so no pointer outlives
 * the object it came from and the functions share no state. When a controller is absent the
 * request is dropped or given a default result.
 */
#include "game/collection/PlayServices.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "game/monetisation/AdsController.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "game/shell/UIController.h"

namespace game::play {

namespace {

// Callers must test the result, since null comes back after the warning. touchable() reads the
// instance itself, so asking it without a shell logs nothing.
CoreGameplay_Controller* shell() {
  CoreGameplay_Controller* s = CoreGameplay_Controller::instance->get();
  if (!s) engine::console::warning("collection play: no level shell in the scene");
  return s;
}

}  // namespace

void setActive(const engine::Ref<engine::SceneObject>& o, bool on) {
  if (o) o->setActive(on);
}

void setActive(const engine::Ref<engine::Transform>& t, bool on) {
  if (t) t->gameObject().setActive(on);
}

void sound(StaticVar::keySound key) {
  if (UIController* ui = UIController::instance->get()) ui->onSound(key, false);
}

bool touchable() {
  CoreGameplay_Controller* s = CoreGameplay_Controller::instance->get();
  return !s || s->checkAvailableInteractObject();
}

void moveCamera(const engine::Ref<engine::Transform>& target, float time, float delay,
                engine::Ease ease) {
  CoreGameplay_Controller* s = shell();
  engine::Transform* camera = s ? s->cameraIngameTransform.get() : nullptr;
  // An unset camera or target skips the move silently; only a missing shell is logged.
  if (camera && target)
    s->changeCameraPos(&camera->gameObject(), target.get(), time, delay, ease, true, true);
}

void clearLevel() {
  if (CoreGameplay_Controller* s = shell()) s->clearLevel();
}

void interstitial(const std::string& placement, engine::Callback<> onClosed) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    // Without the bridge no ad can show: the flow closes at once, as after a missed ad.
    engine::console::warning("collection play: no ad controller for " + placement);
    // Runs inside this call, so the continuation can finish before interstitial() returns.
    onClosed();
    return;
  }
  ads->ShowIntersitialAdWithCheck(placement, std::move(onClosed));
}

void rewarded(const std::string& placement, engine::Callback<> onRewarded) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::warning("collection play: no ad controller for " + placement);
    // Unlike in interstitial(), the callback is dropped, so the caller's progress must not depend
    // on it.
    return;
  }
  ads->ShowRewardedAdWithCheck(placement, std::move(onRewarded), nullptr);
}

void showBanner() {
  if (AdsController* ads = AdsController::instance->get()) ads->ShowBannerAd();
}

}  // namespace game::play

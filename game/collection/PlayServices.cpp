#include "game/collection/PlayServices.h"

#include <utility>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/monetisation/AdsController.h"
#include "game/shell/CoreGameplay_Controller.h"

namespace game::play {

namespace {

// The level shell's operations, where this build has them.
template <class Shell>
bool shellTouchable(Shell& shell) {
  if constexpr (requires { shell.checkAvailableInteractObject(); })
    return shell.checkAvailableInteractObject();
  else
    return true;
}

template <class Shell>
void shellMoveCamera(Shell& shell, engine::Transform& target, float time, float delay,
                     engine::Ease ease) {
  engine::Transform* camera = shell.cameraIngameTransform.get();
  if constexpr (requires {
                  shell.changeCameraPos(&camera->gameObject(), &target, time, delay, ease, true,
                                        true);
                }) {
    if (camera)
      shell.changeCameraPos(&camera->gameObject(), &target, time, delay, ease, true, true);
  } else if (camera) {
    engine::TweenSettings s;
    s.time = time;
    s.delay = delay;
    s.ease = ease;
    engine::tween::moveTo(camera->gameObject(), target.position(), s);
    engine::tween::rotateTo(camera->gameObject(), target.eulerAngles(), s);
  }
}

template <class Shell>
void shellClearLevel(Shell& shell) {
  if constexpr (requires { shell.clearLevel(); }) shell.clearLevel();
}

CoreGameplay_Controller* shell() {
  CoreGameplay_Controller* s = CoreGameplay_Controller::instance->get();
  if (!s) engine::console::warning("collection play: no level shell in the scene");
  return s;
}

}  // namespace

bool touchable() {
  CoreGameplay_Controller* s = CoreGameplay_Controller::instance->get();
  return !s || shellTouchable(*s);
}

void moveCamera(const engine::Ref<engine::Transform>& target, float time, float delay,
                engine::Ease ease) {
  CoreGameplay_Controller* s = shell();
  if (s && target) shellMoveCamera(*s, *target, time, delay, ease);
}

void clearLevel() {
  if (CoreGameplay_Controller* s = shell()) shellClearLevel(*s);
}

void interstitial(const std::string& placement, engine::Callback<> onClosed) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    // Without the bridge no ad can show: the flow closes at once, as after a missed ad.
    engine::console::warning("collection play: no ad controller for " + placement);
    onClosed();
    return;
  }
  ads->ShowIntersitialAdWithCheck(placement, std::move(onClosed));
}

void rewarded(const std::string& placement, engine::Callback<> onRewarded) {
  AdsController* ads = AdsController::instance->get();
  if (!ads) {
    engine::console::warning("collection play: no ad controller for " + placement);
    return;
  }
  ads->ShowRewardedAdWithCheck(placement, std::move(onRewarded), nullptr);
}

void showBanner() {
  if (AdsController* ads = AdsController::instance->get()) ads->ShowBannerAd();
}

}  // namespace game::play

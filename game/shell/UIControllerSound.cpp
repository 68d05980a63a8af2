// Sound forwarding, settings toggles, button feedback and the short input blocker of the UI hub.
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Device.h"
#include "game/kit/core/EventNameTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

SoundController* sound() {
  return SoundController::instance->get();
}

// Music and stopping effects wait while the game is paused.
bool running() {
  return engine::Engine::current().time().timeScale > 0.01;
}

}  // namespace

void UIController::onSound(StaticVar::keySound i, bool isLoop) {
  if (SoundController* s = sound()) s->turnOnSound(i, isLoop);
}

void UIController::onSoundWhileOff(StaticVar::keySound i) {
  if (SoundController* s = sound()) s->turnOnSoundWhileOff(i);
}

void UIController::offSound(StaticVar::keySound i) {
  if (SoundController* s = sound(); s && running()) s->turnOffSound(i);
}

void UIController::stopSound(StaticVar::keySound i) {
  if (SoundController* s = sound()) s->turnOffSound(i);
}

void UIController::onMusic(StaticVar::keyMusic i) {
  if (SoundController* s = sound(); s && running()) s->turnOnMusic(i);
}

void UIController::offMusic(StaticVar::keyMusic i) {
  if (SoundController* s = sound(); s && running()) s->turnOffMusic(i);
}

namespace {

void sendSetting(EventNameTracking event, bool on) {
  if (AdsController* ads = AdsController::instance->get())
    ads->logEvent(engine::enumName(event), {ParameterEvent("value", on)});
}

}  // namespace

void UIController::setSound() {
  if (SoundController* s = sound()) {
    s->setSound();
    sendSetting(EventNameTracking::setting_sound, s->getStatusSound());
  }
}

void UIController::setMusic() {
  if (SoundController* s = sound()) {
    s->setMusic();
    sendSetting(EventNameTracking::setting_music, s->getStatusMusic());
  }
}

void UIController::setVibration() {
  if (SoundController* s = sound()) {
    s->setVibration();
    sendSetting(EventNameTracking::setting_vibrate, s->getStatusVibration());
  }
}

void UIController::onVibrate(int milliseconds) {
  // The device reports a failed vibration as false; feedback goes on without it.
  if (SoundController* s = sound())
    s->Vibrate(milliseconds);
  else
    engine::Engine::current().service<engine::Device>().vibrate(milliseconds);
}

void UIController::setActiveNotRaycast(bool on) {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  notRaycast->setActive(on);
}

void UIController::setNotRaycast() {
  if (!notRaycast) {
    engine::console::error(describe() + ": notRaycast is missing; no input blocker");
    return;
  }
  if (notRaycast->activeSelf()) return;  // already up: its hide is already on its way
  notRaycast->setActive(true);
  delaySetActive(notRaycast.get(), 0.05f, false);
}

void UIController::buttonMusic() {
  // Feedback never stops the press it answers.
  engine::guarded(this, [&] {
    vibrate();
    onSound(StaticVar::keySound::sfx_Click, false);
    setNotRaycast();
  });
}

}  // namespace game

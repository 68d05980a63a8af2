#pragma once
// The scene's audio controller: sound effects and music by key, the three settings switches
// "Sound", "Music" and "Vibration" (absent or 0: on) and the device vibration. Game code
// reaches it through the hub's forwarders.
//
// The groups are the children of the controller's first child: a group is named like a
// keySound or keyMusic member, and a source of it serves the key only when its clip carries
// that same name.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "game/persistence/StaticVar.h"

namespace game {

struct AudioSourceData {
  std::string audioName;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;  // in component order
};

class SoundController : public engine::Component {
  ENGINE_TYPE_METHODS(SoundController, engine::Component)

 public:
  // The first to wake; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<SoundController>> instance;

  // Fields
  std::vector<AudioSourceData> audioSource;  // built when it wakes

  int getIndex(std::string_view name) const;  // first group of that name, -1 when none

  // Settings switches
  void loadSettingPanel();  // the marks of the hub's settings panel rows
  void setSound();          // flips; what plays goes on until the next request
  void setMusic();          // on again replays the gameplay hub's music stage
  void setVibration();      // on again vibrates once
  bool getStatusSound() const;
  bool getStatusMusic() const;
  bool getStatusVibration() const;
  bool checkVibration() const { return getStatusVibration(); }
  void Vibrate(std::int64_t milliseconds);  // only while vibration is on; failures ignored

  // Play gate: kind 0 sound effects, any other music. A switch that is off stops every key
  // of its kind and answers false.
  bool checkTurnOnSoundMusic(int kind);

  // Playing and stopping. No group, no source with the key's clip or a closed gate: false.
  bool turnOnSound(StaticVar::keySound key, bool loop);  // one-shot, or started unless playing
  void turnOnSound(StaticVar::keySound key, float delay);
  bool turnOnSoundWhileOff(StaticVar::keySound key);  // on an idle source only
  bool turnOffSound(StaticVar::keySound key);         // every playing source; always false
  bool turnOnMusic(StaticVar::keyMusic key);          // from the start, also when playing
  void turnOnMusic(StaticVar::keyMusic key, float delay);
  bool turnOffMusic(StaticVar::keyMusic key);  // true when a track was stopped
  bool checkSound(StaticVar::keySound key) const;
  bool checkMusic(StaticVar::keyMusic key) const;

  // Hooks
  void awake() override;
  void start() override;

 private:
  // The group's sources that carry the clip `name`, in order.
  std::vector<engine::AudioSource*> sourcesFor(std::string_view name) const;
  void setSwitch(std::string_view key, int value);
  void after(float delay, std::function<void(SoundController&)> play);  // game seconds
};

}  // namespace game

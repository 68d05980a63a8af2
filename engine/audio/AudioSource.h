#pragma once
// AudioSource: plays audio clips, modelled over real time (the time scale does not slow
// it; there is no output device). play() starts the clip from its start; when it reaches
// its end it starts over if `loop` is set then, else it stops. One-shots sound over it and
// over each other, each for its clip's length. Muted or at volume 0, a source still plays.
// Disabling the source or deactivating its object stops everything; a disabled or inactive
// source refuses to play (one line).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
  ENGINE_TYPE(AudioSource, Component)

 public:
  // Fields
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0 .. 1
  bool mute = false;

  // Playback
  void play();  // the clip from its start, also when it is playing; one-shots go on
  void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);  // overlaps
  void stop();  // the clip and every one-shot

  // State (exact at any point of a frame)
  bool isPlaying() const;       // the clip plays or a one-shot still sounds
  float time() const;           // seconds into the clip; 0 when it is not playing
  int oneShotsPlaying() const;  // one-shots still sounding

  // Hooks
  void awake() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    double ends;  // real time
  };

  double now() const;
  double position(double at) const;  // of the clip, unwrapped
  bool clipPlaying(double at) const;
  void settle();  // applies the time passed: the clip loops or ends, one-shots end
  bool refused(const char* what) const;

  bool playing_ = false;
  double position_ = 0;  // of the clip at stamp_
  double stamp_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine

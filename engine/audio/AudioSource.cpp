/*
 * Models playback by arithmetic on the real clock, with no sound produced. `position_` is the
 * clip's offset at `stamp_`, and the const queries add the time passed since then without storing
 * it. play, playOneShot and the AudioSystem call settle, which moves both values to the present
 * and drops what has ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

double lengthOf(const std::shared_ptr<AudioClip>& clip) {
  return clip && clip->length > 0 ? clip->length : 0.0;
}

}  // namespace

void AudioSource::awake() {
  Engine::current().service<AudioSystem>().add(*this);
}

void AudioSource::onDisable() {
  stop();
}

double AudioSource::now() const {
  Engine* e = Engine::currentOrNull();
  // With no engine the clock stands still at the last stamp, so no time appears to pass.
  return e ? e->time().realTime : stamp_;
}

double AudioSource::position(double at) const {
  return position_ + (at - stamp_);
}

bool AudioSource::clipPlaying(double at) const {
  const double len = lengthOf(clip);
  return playing_ && len > 0 && (loop || position(at) < len);
}

void AudioSource::settle() {
  const double at = now();
  if (playing_) {
    const double len = lengthOf(clip);
    double pos = position(at);
    // The clip was cleared or swapped for one of no length while playing; stopping here also keeps
    // fmod from dividing by zero.
    if (!(len > 0)) {
      playing_ = false;
      pos = 0;
    } else if (pos >= len) {
      if (loop) {
        // A long frame can pass several ends at once: at 5 s into a 2 s clip, the position becomes
        // 1 s.
        pos = std::fmod(pos, len);
      } else {
        playing_ = false;
        pos = 0;
      }
    }
    position_ = pos;
  }
  stamp_ = at;
  std::erase_if(oneShots_, [at](const OneShot& s) { return s.ends <= at; });
}

bool AudioSource::refused(const char* what) const {
  if (isActiveAndEnabled()) return false;
  console::warning(describe() + ": disabled or inactive; " + what + " ignored");
  return true;
}

void AudioSource::play() {
  if (refused("play")) return;
  if (!clip) {
    console::warning(describe() + ": no clip to play");
    return;
  }
  // Moves `stamp_` to now before the position is zeroed; with an old stamp the clip would seem to
  // have started in the past.
  settle();
  playing_ = true;
  position_ = 0;
  Engine::current().service<AudioSystem>().record(
      {stamp_, gameObject().name(), clip->name(), false, volume, mute});
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (refused("one-shot")) return;
  if (!oneShot) {
    console::warning(describe() + ": one-shot without a clip");
    return;
  }
  settle();
  // The end is fixed here, so later changes to the source's fields don't move it. A one-shot of no
  // length is not kept but is still recorded below.
  if (lengthOf(oneShot) > 0) oneShots_.push_back({oneShot, stamp_ + lengthOf(oneShot)});
  Engine::current().service<AudioSystem>().record(
      {stamp_, gameObject().name(), oneShot->name(), true, volume * volumeScale, mute});
}

void AudioSource::stop() {
  playing_ = false;
  position_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  const double at = now();
  if (clipPlaying(at)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [at](const OneShot& s) { return s.ends > at; });
}

float AudioSource::time() const {
  const double at = now();
  if (!clipPlaying(at)) return 0;
  const double len = lengthOf(clip);
  return static_cast<float>(std::fmod(position(at), len));
}

int AudioSource::oneShotsPlaying() const {
  const double at = now();
  return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                        [at](const OneShot& s) { return s.ends > at; }));
}

}  // namespace engine

/*
 * Holds the sources that have woken and settles them at the AudioSettle phase, while play and
 * playOneShot append to a bounded log of plays.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  engine_.addHook(Phase::AudioSettle, [this] { settle(); });
}

void AudioSystem::add(AudioSource& source) {
  sources_.emplace_back(&source);
}

void AudioSystem::record(AudioPlay play) {
  // Drops from the front, so the oldest go first: play 1001 pushes out play 1, and countPlays no
  // longer sees it.
  plays_.push_back(std::move(play));
  while (plays_.size() > kPlaysKept) plays_.pop_front();
}

int AudioSystem::countPlays(std::string_view clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(),
                                        [&](const AudioPlay& p) { return p.clip == clip; }));
}

void AudioSystem::settle() {
  for (const Ref<AudioSource>& s : sources_)
    if (AudioSource* source = s.get()) source->settle();
  // Sources that are gone leave empty refs, skipped above and swept here.
  std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
}

}  // namespace engine

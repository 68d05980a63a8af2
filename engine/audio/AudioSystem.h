#pragma once
// The per-engine audio bookkeeping: `engine.service<AudioSystem>()`, made when the first
// source wakes. At the end of every frame it settles each source (a clip that reached its
// end loops or stops, finished one-shots are dropped); what a source reports does not wait
// for that, it is computed from the real clock. Keeps a record of the latest plays.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class AudioSource;

struct AudioPlay {
  double time = 0;     // real time of the play
  std::string source;  // the source's object name
  std::string clip;
  bool oneShot = false;
  float volume = 1;  // the source's volume times the one-shot's scale
  bool muted = false;
};

class AudioSystem {
 public:
  static constexpr std::size_t kPlaysKept = 1000;

  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  const std::deque<AudioPlay>& plays() const { return plays_; }  // the latest, oldest first
  int countPlays(std::string_view clip) const;                   // of that clip, in the record
  void clearPlays() { plays_.clear(); }

  void add(AudioSource& source);
  void record(AudioPlay play);

 private:
  void settle();

  Engine& engine_;
  std::vector<Ref<AudioSource>> sources_;
  std::deque<AudioPlay> plays_;
};

}  // namespace engine

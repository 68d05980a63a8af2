#pragma once
// AnimationState: the animations playing on the tracks of a 2D skeletal animation.
// A track entry stays valid for its holder; it stops advancing once replaced.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonAnimation;

struct TrackEntry {
  int trackIndex = 0;
  std::string animationName;
  float duration = 0;  // seconds
  bool loop = false;
  float trackTime = 0;          // seconds since it was set
  float animationTime() const;  // the pose's time: wrapped when looping, else held at the end
};

class AnimationState {
 public:
  static constexpr int kMaxTracks = 64;

  explicit AnimationState(SkeletonAnimation& owner) : owner_(owner) {}
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // Replaces the track's animation from its start; null (one line, no change) for an
  // animation the data lacks or a track outside 0 .. kMaxTracks - 1.
  std::shared_ptr<TrackEntry> setAnimation(int track, std::string_view name, bool loop);
  std::shared_ptr<TrackEntry> getCurrent(int track) const;  // null when the track is empty
  void update(float delta);                                 // advances every track

 private:
  SkeletonAnimation& owner_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace engine

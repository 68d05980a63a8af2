/*
 * Keeps one entry per track and moves its clock. setAnimation copies the name and duration from
 * the skeleton data into a new entry, update adds to its raw time, and animationTime turns that
 * into a pose time. Callers share the entries, so a change they make to one shows here.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Console.h"

namespace engine {

float TrackEntry::animationTime() const {
  if (!(duration > 0)) return 0;
  // With a duration of 2, a track time of 5 gives 1 here; without looping it stays at 2.
  if (loop) return std::fmod(std::max(trackTime, 0.0f), duration);
  return std::clamp(trackTime, 0.0f, duration);
}

std::shared_ptr<TrackEntry> AnimationState::setAnimation(int track, std::string_view name,
                                                         bool loop) {
  const std::string what = "animation '" + std::string(name) + "'";
  if (track < 0 || track >= kMaxTracks) {
    console::warning(owner_.describe() + ": no track " + std::to_string(track) + " for " + what);
    return nullptr;
  }
  const SkeletonData::Animation* a =
      owner_.skeletonData ? owner_.skeletonData->findAnimation(name) : nullptr;
  if (!a) {
    console::warning(owner_.describe() + ": " + what + " not found");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->trackIndex = track;
  entry->animationName = a->name;
  entry->duration = a->duration;
  entry->loop = loop;
  // Setting track 3 first makes four slots and leaves 0 to 2 null, hence the null checks
  // elsewhere.
  if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(track + 1);
  tracks_[track] = entry;
  return entry;
}

std::shared_ptr<TrackEntry> AnimationState::getCurrent(int track) const {
  if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track];
}

void AnimationState::update(float delta) {
  // A single NaN would otherwise stay in every track time.
  if (!std::isfinite(delta)) return;
  for (const auto& t : tracks_)
    if (t) t->trackTime += delta;
}

}  // namespace engine

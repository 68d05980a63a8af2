#pragma once
// The per-engine animation step: `engine.service<AnimationSystem>()`, made when the first
// animator or skeletal animation wakes. At the Animation step of every frame it advances,
// in the order they woke, every active and enabled animator (by the game delta, or the real
// delta in unscaled mode, times its speed), then every skeletal animation (game delta).
// Components that wake during the step wait for the next frame.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Animator;
class SkeletonAnimation;

class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  void add(Animator& animator);
  void add(SkeletonAnimation& skeleton);

 private:
  void step();

  Engine& engine_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<SkeletonAnimation>> skeletons_;
};

}  // namespace engine

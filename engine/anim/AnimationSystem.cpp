/*
 * Steps the animators and then the skeletal animations from the engine's Animation hook.
 * Components enter through add, and step passes over those that are gone, inactive or disabled.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
  engine_.addHook(Phase::Animation, [this] { step(); });
}

void AnimationSystem::add(Animator& animator) {
  animators_.emplace_back(&animator);
}

void AnimationSystem::add(SkeletonAnimation& skeleton) {
  skeletons_.emplace_back(&skeleton);
}

void AnimationSystem::step() {
  const Time& t = engine_.time();
  // An event handler may wake another animator, and add then grows this vector. An index with a
  // count taken beforehand survives that; an iterator might not.
  for (std::size_t i = 0, n = animators_.size(); i < n; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    const double dt = a->updateMode == AnimatorUpdateMode::UnscaledTime ? t.realDelta : t.gameDelta;
    guarded(a, [&] { a->advance(dt * a->speed); });
  }
  for (std::size_t i = 0, n = skeletons_.size(); i < n; ++i) {
    SkeletonAnimation* s = skeletons_[i].get();
    if (!s || !s->isActiveAndEnabled()) continue;
    guarded(s, [&] { s->update(static_cast<float>(t.gameDelta)); });
  }
  // Dead entries go only after both loops, so no index shifts during them.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
  std::erase_if(skeletons_, [](const Ref<SkeletonAnimation>& r) { return !r; });
}

}  // namespace engine

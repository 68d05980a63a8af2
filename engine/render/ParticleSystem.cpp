/*
 * Runs an emission cycle and ages the particles it produced. Each update moves and removes the
 * existing particles first and then emits new ones, so a new particle stays at its start position
 * until the next update.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

void ParticleSystem::onEnable() {
  if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
  stop(ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::update() {
  simulate(Engine::current().time().deltaTime());
}

void ParticleSystem::play() {
  // A repeated call while playing must not restart the cycle.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::stop(ParticleSystemStopBehavior behavior) {
  // Particles kept by StopEmitting still move and expire, since simulate does not need playing_
  // for that.
  playing_ = false;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) clear();
}

void ParticleSystem::clear() {
  particles_.clear();
}

std::vector<Particle> ParticleSystem::getParticles(std::size_t max) const {
  const std::size_t n = std::min(max, particles_.size());
  return {particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(n)};
}

void ParticleSystem::emit(int count) {
  Random& random = Engine::current().random();
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    const Vector3 direction = random.onUnitSphere();
    Particle p;
    p.position = direction * shapeRadius;
    p.velocity = direction * startSpeed;
    p.startLifetime = startLifetime;
    p.remainingLifetime = startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::simulate(float dt) {
  // Written this way round to reject NaN as well as zero and negative steps.
  if (!(dt > 0)) return;
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });

  if (isEmitting()) {
    // The floor keeps a looping system with a zero duration from spinning forever on steps of
    // length 0.
    const float length = std::max(duration, 0.05f);
    float left = dt;
    // Each pass covers [time_, end) of the cycle: bursts whose time falls in it fire once.
    while (left > 0 && emitting_) {
      // A step may cross the cycle's end: with length 5, time 4.9 and 0.3 left, the first pass
      // covers 0.1 and, when looping, the next covers 0.2 from time 0.
      const bool reachesEnd = length - time_ <= left;
      const float step = reachesEnd ? length - time_ : left;
      const float end = time_ + step;
      for (const ParticleBurst& b : bursts)
        if (b.time >= time_ && b.time < end) emit(b.count);
      rateCarry_ += std::max(rateOverTime, 0.0f) * step;
      // Only whole particles are emitted and the fraction is carried: a rate of 10 with steps of
      // 0.25 gives 2.5, so 2 now, then 0.5 + 2.5 = 3 next time.
      const float whole = std::floor(rateCarry_);
      rateCarry_ -= whole;
      // Bounded before the cast, so a huge rate cannot exceed the int range.
      emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(maxParticles, 0)))));
      left -= step;
      time_ = end;
      if (reachesEnd) {
        if (loop)
          time_ = 0;
        else
          emitting_ = false;
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine

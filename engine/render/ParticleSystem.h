#pragma once
// ParticleSystem: emits particles from its position (in its local space) and moves
// them on game time, at the update step. A particle starts on the sphere of
// shapeRadius in a random direction (engine.random()) and moves outwards at
// startSpeed until its lifetime ends. Particles are simulated, not drawn.
//
// One cycle lasts `duration` seconds: rateOverTime particles per second, and each
// burst once when the cycle's time reaches its time. A looping system starts a new
// cycle; a non-looping one stops emitting and stops playing when its last particle
// dies. Activation plays it when playOnAwake is set; deactivation stops and clears it.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

struct Particle {
  Vector3 position{0.0f};  // local to the system
  Vector3 velocity{0.0f};
  float startLifetime = 0;
  float remainingLifetime = 0;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 30;
};

enum class ParticleSystemStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
  ENGINE_TYPE(ParticleSystem, Component)

 public:
  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5;
  float startSpeed = 5;
  int maxParticles = 1000;  // emission beyond it is dropped
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  float shapeRadius = 1;

  void play();  // from the start of a cycle unless already playing
  void stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void clear();  // removes every particle
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_; }
  bool isAlive() const { return isEmitting() || !particles_.empty(); }  // now or later
  float time() const { return time_; }                                  // into the cycle
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // The live particles, oldest first, at most `max` of them.
  std::vector<Particle> getParticles(
      std::size_t max = std::numeric_limits<std::size_t>::max()) const;

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void simulate(float dt);
  void emit(int count);

  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  std::vector<Particle> particles_;
};

}  // namespace engine

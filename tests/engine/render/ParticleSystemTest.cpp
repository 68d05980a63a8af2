/*
 * Steps particle systems through frames of fixed length and checks how many particles live, where
 * they are and whether the system still plays. Emission happens as frames advance, not when play
 * is called, so the tests run a frame before they count. Bursts, rate, cap, stopping and game time
 * are each worked out from the frame length.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector.h"
#include "support/World.h"

namespace engine::testing {
namespace {

constexpr double kStep = 0.1;  // frames of a tenth of a second

// A system that plays on activation: `count` particles at once, living `lifetime`.
ParticleSystem& burstSystem(int count, float lifetime, bool active = true) {
  auto& o = SceneObject::create("effect");
  // Switched off before the component is added, so the system cannot play until the caller
  // activates it with every setting in place.
  if (!active) o.setActive(false);
  auto& ps = o.addComponent<ParticleSystem>();
  ps.loop = false;
  ps.duration = 1;
  ps.rateOverTime = 0;
  ps.bursts = {{0, count}};
  ps.startLifetime = lifetime;
  ps.startSpeed = 2;
  ps.shapeRadius = 0.5f;
  return ps;
}

TEST(ParticleSystem, BurstParticlesMoveOutwardsAndDieAfterTheirLifetime) {
  World w;
  auto& ps = burstSystem(15, 0.45f, false);
  ps.gameObject().setActive(true);  // plays on activation
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.isAlive());
  EXPECT_EQ(ps.particleCount(), 0);
  // The frame that emits neither moves nor ages its particles: they still sit on the 0.5 radius
  // with the full 0.45 s to live.
  w.frame(kStep);
  ASSERT_EQ(ps.particleCount(), 15);
  for (const auto& p : ps.getParticles()) {
    EXPECT_NEAR(magnitude(p.position), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(p.remainingLifetime, 0.45f);
  }
  EXPECT_EQ(ps.getParticles(4).size(), 4u);
  const Vector3 first = ps.getParticles(1)[0].position;
  // Two frames at speed 2 add 2 x 0.1 x 2 = 0.4 to the distance and leave 0.45 - 0.2 = 0.25 s.
  w.frames(2, kStep);
  const auto p = ps.getParticles(1)[0];
  EXPECT_NEAR(magnitude(p.position), 0.5f + 2 * 0.2f, 1e-4f);  // startSpeed along its direction
  EXPECT_NEAR(glm::dot(normalise(p.position), normalise(first)), 1.0f, 1e-5f);
  EXPECT_NEAR(p.remainingLifetime, 0.25f, 1e-5f);
  w.frames(2, kStep);
  EXPECT_EQ(ps.particleCount(), 15);  // 0.05 s left
  w.frame(kStep);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());  // until the one-second cycle ends
  // Brings the total to 11 frames, 1.1 s, just past the duration of 1.
  w.frames(5, kStep);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isAlive());
}

TEST(ParticleSystem, RateAndBurstsRepeatEveryCycleOfALoopUpToTheCap) {
  World w;
  auto& ps = SceneObject::create("fountain").addComponent<ParticleSystem>();
  ps.duration = 1;
  ps.rateOverTime = 13;  // 1.3 per frame
  ps.bursts = {{0.45f, 3}};
  // Longer than the 2.5 s the test runs, so no particle dies and the counts only grow.
  ps.startLifetime = 10;
  w.frames(4, kStep);
  // Fractions carry over between frames: 4 x 1.3 = 5.2 gives 5, then 6.5 gives 6 plus the burst of
  // 3, which is 9.
  EXPECT_EQ(ps.particleCount(), 5);
  w.frames(1, kStep);  // passes 0.45: the burst
  EXPECT_EQ(ps.particleCount(), 9);
  w.frames(9, kStep);  // into the second cycle
  // 14 x 1.3 = 18.2 gives 18, plus 3 from the first burst.
  EXPECT_EQ(ps.particleCount(), 21);
  w.frames(1, kStep);  // its burst
  EXPECT_EQ(ps.particleCount(), 25);
  ps.maxParticles = 30;
  w.frames(10, kStep);
  // Without the cap, 25 frames would give 32 by rate alone, before any burst.
  EXPECT_EQ(ps.particleCount(), 30);
}

TEST(ParticleSystem, StopKeepsOrClearsParticlesAndDeactivationClears) {
  World w;
  auto& ps = burstSystem(5, 10);
  w.frames(2, kStep);
  ASSERT_EQ(ps.particleCount(), 5);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_TRUE(ps.isAlive());  // its particles live on
  w.frame(kStep);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.stop(ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(ps.isAlive());

  ps.play();
  w.frame(kStep);
  EXPECT_EQ(ps.particleCount(), 5);  // a fresh cycle: its burst again
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_TRUE(ps.isPlaying());

  ps.play();  // already playing: the cycle goes on, no second burst
  w.frame(kStep);
  EXPECT_EQ(ps.particleCount(), 0);
  // Stopping first makes the next play start a new cycle from time 0, so the burst comes again.
  ps.stop();
  ps.play();
  w.frame(kStep);
  ASSERT_EQ(ps.particleCount(), 5);
  ps.gameObject().setActive(false);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST(ParticleSystem, SimulatesOnGameTimeAndDrawsDirectionsFromTheEngineRandom) {
  World w;
  w.time().timeScale = 0;
  auto& ps = burstSystem(2, 1);
  w.frames(3, kStep);
  EXPECT_EQ(ps.particleCount(), 0);  // frozen before its first emission
  w.time().timeScale = 1;
  // Read just before the emitting frame, so the rise can be put down to the particles' directions.
  const auto drawsBefore = w.random().draws();
  w.frame(kStep);
  EXPECT_EQ(ps.particleCount(), 2);
  EXPECT_GT(w.random().draws(), drawsBefore);
  w.time().timeScale = 0;
  // Three seconds of frames, well over the 1 s lifetime, yet no ageing, since game time stands
  // still.
  w.frames(30, kStep);
  EXPECT_FLOAT_EQ(ps.getParticles()[0].remainingLifetime, 1.0f);
}

}  // namespace
}  // namespace engine::testing

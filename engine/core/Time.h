#pragma once
// The clocks. Game time is scaled and stalls at time scale 0; real time does not.
#include <cstdint>

namespace engine {

struct Time {
  // Game time since start-up and the frame delta, scaled; 32-bit float like the game reads them.
  float time() const { return static_cast<float>(gameTime); }
  float deltaTime() const { return static_cast<float>(gameDelta); }
  float unscaledDeltaTime() const { return static_cast<float>(realDelta); }
  float fixedDeltaTime() const { return static_cast<float>(fixedStep); }
  double realtimeSinceStartup() const { return realTime; }

  double gameTime = 0;      // scaled seconds
  double gameDelta = 0;     // scaled seconds of this frame (capped)
  double realTime = 0;      // unscaled seconds since start-up
  double realDelta = 0;     // unscaled seconds of this frame
  double timeScale = 1;     // 0 freezes game time
  double fixedStep = 0.02;  // physics step length
  double maxDelta = 1.0 / 3.0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;  // true while fixed updates and physics hooks run
};

}  // namespace engine

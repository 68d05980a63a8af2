#pragma once
// The test world: a fresh engine per test on a temporary data folder, with a
// captured console and explicit frame stepping. No test sleeps.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace engine::testing {

struct WorldOptions {
  std::uint64_t seed = 1;
  // An assets folder of its own (fill it with asset()), holding only the interface
  // pictures (sprites/ui).
  bool ownAssets = false;
};

class World {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr std::int64_t kStartUnixMs = 1768478400000;  // 2026-01-15 12:00:00 UTC

  explicit World(std::uint64_t seed = 1) : World(WorldOptions{seed}) {}
  explicit World(WorldOptions options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() { return *engine_; }
  Console& console() { return engine_->console(); }
  Random& random() { return engine_->random(); }
  Time& time() { return engine_->time(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Writes the data asset <name>.json into the world's own assets folder; engines
  // started afterwards (and the current one, on first load of that name) read it.
  void asset(const std::string& name, const std::string& json);

  void frame(double dt = kFrame) { engine_->frame(dt); }
  void frames(int n, double dt = kFrame);
  // Frames of `dt` until at least `seconds` of real time have passed.
  void advance(double seconds, double dt = kFrame);

  // Exactly `n` physics steps (frames of one fixed step each; time scale must be > 0).
  void physicsSteps(int n);
  // Pointer and keys: the event is injected, then one frame runs.
  void pointerDown(float x, float y);
  void pointerMove(float x, float y);
  void pointerUp();
  void tap(float x, float y);  // down in one frame, up in the next
  void key(KeyCode k);         // pressed in one frame, released in the next

  // Ends the "process" without the quit path (a kill: uncommitted writes are
  // dropped) and starts a fresh engine on the same data folder, its device clock at
  // `unixMs` in the zone `zoneOffset` (seconds east of UTC).
  void relaunch(std::int64_t unixMs = kStartUnixMs, int zoneOffset = 0);
  // Quits cleanly (the quit path runs), then starts a fresh engine on the same folder.
  void restart(std::int64_t unixMs = kStartUnixMs, int zoneOffset = 0);

 private:
  void boot(std::int64_t unixMs, int zoneOffset);

  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;  // empty: the project's assets
  std::uint64_t seed_;
  std::unique_ptr<Engine> engine_;
};

// A fresh empty directory under the system temporary folder, removed by the owner.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace engine::testing

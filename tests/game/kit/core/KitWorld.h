#pragma once
// A test world for the kit: like engine::testing::World, plus an assets folder of its
// own, so each test writes exactly the settings assets it needs (or none at all).
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game::testing {

class KitWorld {
 public:
  static constexpr double kFrame = engine::testing::World::kFrame;

  KitWorld()
      : dataDir_(engine::testing::makeTempDir("se-kit-data")),
        assetsDir_(engine::testing::makeTempDir("se-kit-assets")) {
    std::filesystem::create_directories(assetsDir_ / "data");
    boot();
  }
  ~KitWorld() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    std::filesystem::remove_all(assetsDir_, ec);
  }
  KitWorld(const KitWorld&) = delete;
  KitWorld& operator=(const KitWorld&) = delete;

  engine::Engine& engine() { return *engine_; }
  engine::Console& console() { return engine_->console(); }
  engine::Time& time() { return engine_->time(); }
  template <class T>
  T& service() {
    return engine_->service<T>();
  }

  // Writes the data asset <name>.json; read by the next engine that loads it.
  void asset(const std::string& name, const std::string& json) {
    std::ofstream(assetsDir_ / "data" / (name + ".json")) << json;
  }

  // What reached the stand-ins: Firebase calls of one operation ("analytics.logEvent"),
  // the names of the Firebase events in order, and the tracked Adjust events.
  std::vector<sdk::RecordedCall> firebase(std::string_view operation) {
    return service<sdk::firebase::FirebaseSimulator>().recorder().calls(operation);
  }
  std::vector<std::string> firebaseEvents() {
    std::vector<std::string> names;
    for (const auto& c : firebase("analytics.logEvent")) names.push_back(c.args["event"]);
    return names;
  }
  std::vector<sdk::RecordedCall> adjustEvents() {
    return service<sdk::adjust::AdjustSimulator>().recorder().calls("trackEvent");
  }

  void frame(double dt = kFrame) { engine_->frame(dt); }
  void frames(int n, double dt = kFrame) {
    for (int i = 0; i < n; ++i) engine_->frame(dt);
  }
  void advance(double seconds, double dt = kFrame) {
    double end = engine_->time().realTime + seconds - 1e-9;
    while (engine_->time().realTime < end) engine_->frame(dt);
  }

  // Frames with a 1 ms real sleep between them until `done` holds (for loopback
  // sockets); false when `maxSeconds` of wall-clock time pass first.
  bool stepUntil(const std::function<bool()>& done, double maxSeconds = 2.0) {
    auto end = std::chrono::steady_clock::now() +
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                   std::chrono::duration<double>(maxSeconds));
    while (!done()) {
      if (std::chrono::steady_clock::now() >= end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      frame();
    }
    return true;
  }

  // A kill (uncommitted writes dropped), then a fresh engine on the same folders, its
  // clock at `unixMs` in the zone `zoneOffset` (seconds east of UTC).
  void relaunch(std::int64_t unixMs = engine::testing::World::kStartUnixMs, int zoneOffset = 0) {
    engine_.reset();
    boot(unixMs, zoneOffset);
  }
  // The same after a clean quit.
  void restart(std::int64_t unixMs = engine::testing::World::kStartUnixMs, int zoneOffset = 0) {
    engine_->quit();
    engine_.reset();
    boot(unixMs, zoneOffset);
  }

 private:
  void boot(std::int64_t unixMs = engine::testing::World::kStartUnixMs, int zoneOffset = 0) {
    engine::EngineOptions o;
    o.dataDir = dataDir_.string();
    o.assetsDir = assetsDir_.string();
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->console().setCapture(true);
    auto& clock = engine_->service<engine::Clock>();
    clock.setTime(unixMs);
    clock.setZoneOffset(zoneOffset);
  }

  std::filesystem::path dataDir_, assetsDir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game::testing

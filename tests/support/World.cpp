/*
 * Builds an engine on temporary folders and drives it by hand, one frame at a time. The
 * constructor, relaunch and restart all go through boot(), which applies the same folders and seed
 * and sets the clock. Input helpers inject an event and then run a frame, so the engine has
 * processed it when they return.
 */
#include "support/World.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/Clock.h"

namespace engine::testing {

std::filesystem::path makeTempDir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  std::random_device rd;
  for (;;) {
    auto p = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
              std::to_string(rd() % 100000));
    std::error_code ec;
    // create_directories returns true only when it made the directory, so a name already taken
    // leads to another try with a new counter value.
    if (std::filesystem::create_directories(p, ec)) return p;
  }
}

World::World(WorldOptions options) : dataDir_(makeTempDir("se-world")), seed_(options.seed) {
  if (options.ownAssets) {
    assetsDir_ = makeTempDir("se-assets");
    std::filesystem::create_directories(assetsDir_ / "data");
    // The interface pictures the shipped scenes' panels load.
    std::error_code ec;
    std::filesystem::create_directories(assetsDir_ / "sprites", ec);
    std::filesystem::copy(std::filesystem::path(SE_DEFAULT_ASSETS_DIR) / "sprites" / "ui",
                          assetsDir_ / "sprites" / "ui", std::filesystem::copy_options::recursive,
                          ec);
  }
  boot(kStartUnixMs, 0);
}

World::~World() {
  // The engine goes first, while its data folder still exists. The error code keeps a failed
  // removal from throwing out of the destructor.
  engine_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
  if (!assetsDir_.empty()) std::filesystem::remove_all(assetsDir_, ec);
}

void World::asset(const std::string& name, const std::string& json) {
  if (assetsDir_.empty()) {
    ADD_FAILURE() << "World::asset needs WorldOptions::ownAssets";
    return;
  }
  std::ofstream(assetsDir_ / "data" / (name + ".json")) << json;
}

void World::boot(std::int64_t unixMs, int zoneOffset) {
  EngineOptions o;
  o.dataDir = dataDir_.string();
  if (!assetsDir_.empty()) o.assetsDir = assetsDir_.string();
  o.seed = seed_;
  engine_ = std::make_unique<Engine>(o);
  engine_->console().setCapture(true);
  // No test reads the wall clock: the device clock starts at a fixed time.
  auto& clock = engine_->service<Clock>();
  clock.setTime(unixMs);
  clock.setZoneOffset(zoneOffset);
}

void World::frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine_->frame(dt);
}

void World::advance(double seconds, double dt) {
  // The small slack absorbs rounding: sixty steps of 1/60 may add up to just under 1, and would
  // otherwise cost a 61st frame.
  double end = engine_->time().realTime + seconds - 1e-9;
  while (engine_->time().realTime < end) engine_->frame(dt);
}

void World::physicsSteps(int n) {
  Time& t = engine_->time();
  // Dividing by the time scale cancels the engine's scaling: a fixed step of 0.02 at scale 0.5
  // needs a frame of 0.04.
  for (int i = 0; i < n; ++i) engine_->frame(t.fixedStep / t.timeScale);
}

void World::pointerDown(float x, float y) {
  engine_->input().pointerDown({x, y});
  frame();
}

void World::pointerMove(float x, float y) {
  engine_->input().pointerMove({x, y});
  frame();
}

void World::pointerUp() {
  engine_->input().pointerUp();
  frame();
}

void World::tap(float x, float y) {
  pointerDown(x, y);
  pointerUp();
}

void World::key(KeyCode k) {
  engine_->input().keyDown(k);
  frame();
  engine_->input().keyUp(k);
  frame();
}

void World::relaunch(std::int64_t unixMs, int zoneOffset) {
  // The old engine must be gone before boot(), which constructs the new one before assigning it;
  // otherwise two engines would share the data folder for a moment.
  engine_.reset();
  boot(unixMs, zoneOffset);
}

void World::restart(std::int64_t unixMs, int zoneOffset) {
  engine_->quit();
  engine_.reset();
  boot(unixMs, zoneOffset);
}

}  // namespace engine::testing

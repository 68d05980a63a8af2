// surprise-eggs: runs the game headless.
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/FrameWriter.h"
#include "app/Network.h"
#include "app/Options.h"
#include "app/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/AdSampleScene.h"
#include "game/scenes/Scenes.h"

namespace {

// The scenes the program can open by name, registered before the first frame.
struct SceneEntry {
  // Serves only the list of names in the unknown-scene message; looking a scene up goes through
  // the scene manager instead.
  const char* name;
  void (*registerWith)(engine::SceneManager&);
};
// A null function marks a row kept for its name alone: the registration loop in main skips it.
constexpr SceneEntry kScenes[] = {
    {"LoadingScene", game::registerScenes},  // the game's three
    {"Gameplay", nullptr},
    {"RunBattle", nullptr},
    {game::kAdSampleScene, game::registerAdSampleScene},
};

}  // namespace

// Returns 2 for bad options, a frames folder that does not open or an unknown scene name, 1 when
// the data folder cannot be made or the player stalled, and 0 otherwise.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::parseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "surprise-eggs: %s\n%s", error.c_str(), app::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(app::usage(), stdout);
    return 0;
  }
  std::error_code ec;
  // A folder that already exists is no error here, and a failure comes back in ec instead of as an
  // exception.
  std::filesystem::create_directories(options->dataDir, ec);
  if (ec) {
    std::fprintf(stderr, "surprise-eggs: cannot create the data folder %s: %s\n",
                 options->dataDir.c_str(), ec.message().c_str());
    return 1;
  }

  std::optional<app::FrameWriter> frames;
  // Opened before the engine is built, so a bad frames folder ends the run before the game starts.
  if (!options->framesDir.empty()) {
    frames.emplace(options->framesDir, options->frameEvery);
    if (!frames->open(error)) {
      std::fprintf(stderr, "surprise-eggs: %s\n", error.c_str());
      return 2;
    }
  }

  engine::EngineOptions eo;
  eo.dataDir = options->dataDir;
  eo.seed = options->seed;
  engine::Engine engine(eo);
  engine.console().setPrint(true, engine::LogLevel::Info);
  engine.console().info("surprise-eggs: data in " + options->dataDir);
  engine.service<engine::KeyValueStore>();  // the save store; quitting commits it
  engine.service<engine::Device>().setScreenSize(options->screenWidth, options->screenHeight);
  // Declared after the engine, so that it and the player are destroyed while the engine still
  // exists.
  app::Network network(engine, options->network, !options->realtime);
  for (const SceneEntry& s : kScenes)
    if (s.registerWith) s.registerWith(engine.scenes());
  const std::string scene = options->scene.empty() ? "LoadingScene" : options->scene;
  if (engine.scenes().hasScene(scene)) {
    engine.scenes().loadSceneNow(scene);
  } else if (!options->scene.empty()) {
    std::string names;
    for (const SceneEntry& s : kScenes) names += std::string(names.empty() ? "" : ", ") + s.name;
    std::fprintf(stderr, "surprise-eggs: no scene named %s; scenes: %s\n", scene.c_str(),
                 names.c_str());
    return 2;
  }

  std::optional<app::Player> player;
  // With no eggs asked for, player stays empty and only the time limit, a quit request or the
  // frame cap below ends the loop.
  if (options->eggs > 0) player.emplace(engine, app::PlayerOptions{options->eggs});

  constexpr double kFrame = 1.0 / 60.0;
  auto next = std::chrono::steady_clock::now();
  // The 1e-9 in the time check absorbs rounding in the summed frame times: 60 frames may add up to
  // just under 1 second, which would otherwise cost a 61st frame.
  while (!engine.quitRequested()) {
    // Unscaled: a paused game (time scale 0) still ends on time.
    if (options->seconds > 0 && engine.time().realTime >= options->seconds - 1e-9) break;
    if (options->realtime) {
      // The deadline moves on from the last deadline, not from now, so after a late frame the next
      // sleeps shorten until the loop has caught up.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    if (player) {
      player->beforeFrame();
      // Checked before the frame, so no further frame is played once the player is done.
      if (player->done()) break;
    }
    engine.frame(kFrame);
    if (frames) frames->afterFrame(engine);
    // A run with no time limit, no real-time pacing and no player stops after 216000 frames, one
    // hour at 60 frames a second.
    if (options->seconds <= 0 && !options->realtime && !player &&
        engine.time().frameCount > 60 * 60 * 60)
      break;
  }
  engine.quit();
  if (frames) frames->atQuit(engine);
  engine.console().info("surprise-eggs: quit after " + std::to_string(engine.time().frameCount) +
                        " frames");
  if (player) {
    // std::clock counts the processor time of the whole process, not the time that passed.
    engine.console().info(
        player->summary(static_cast<double>(std::clock()) / CLOCKS_PER_SEC));
    if (player->stalled()) return 1;
  }
  return 0;
}

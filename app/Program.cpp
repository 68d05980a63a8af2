/*
 * Takes parsed options through one run and turns the result into an exit code. The scene name and
 * both folders are checked first, so a bad option ends the run before an engine exists. Then the
 * services, network, scenes and optional player are set up around one engine, and the loop steps
 * it until the time is up, the game quits, a signal arrives or the player is done. Every way out
 * of the loop goes through the same quit path, which is followed by the closing lines.
 */
#include "app/Program.h"

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/FrameWriter.h"
#include "app/Network.h"
#include "app/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/kit/ads/AdSampleScene.h"
#include "game/scenes/Scenes.h"
#include "sdk/common/Recorder.h"

namespace app {

namespace {

// The scenes the program can open by name, registered before the first frame.
struct SceneEntry {
  const char* name;
  // Null where another row's function registers the scene as well; such a row only makes the name
  // known.
  void (*registerWith)(engine::SceneManager&);
};
constexpr SceneEntry kScenes[] = {
    {"LoadingScene", game::registerScenes},  // the game's three
    {"Gameplay", nullptr},
    {"RunBattle", nullptr},
    {game::kAdSampleScene, game::registerAdSampleScene},
};

bool knownScene(const std::string& name) {
  for (const SceneEntry& s : kScenes)
    if (name == s.name) return true;
  return false;
}

std::string sceneNames() {
  std::string names;
  for (const SceneEntry& s : kScenes) names += std::string(names.empty() ? "" : ", ") + s.name;
  return names;
}

// Written by the handler and read by the loop, hence volatile sig_atomic_t, the type the language
// allows for this.
volatile std::sig_atomic_t stopSignal = 0;

// Stores the number and nothing else: printing or quitting from inside a signal handler is not
// async-signal-safe.
extern "C" void onStopSignal(int signal) {
  stopSignal = signal;
}

// SIGINT and SIGTERM ask the run to stop at the end of its frame; the handlers in place
// before are put back afterwards.
class StopSignals {
 public:
  StopSignals() {
    // Cleared before the handlers go in, so a signal from an earlier run in the same process does
    // not end this one at once.
    stopSignal = 0;
    struct sigaction action = {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInt_);
    sigaction(SIGTERM, &action, &previousTerm_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  int received() const { return stopSignal; }

 private:
  struct sigaction previousInt_ = {}, previousTerm_ = {};
};

std::string secondsText(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

}  // namespace

int runProgram(const Options& options, const ProgramRun& run) {
  std::FILE* err = run.console ? run.console : stderr;
  // An empty name passes here and becomes LoadingScene further down.
  if (!options.scene.empty() && !knownScene(options.scene)) {
    std::fprintf(err, "surprise-eggs: no scene named %s; scenes: %s\n", options.scene.c_str(),
                 sceneNames().c_str());
    return 2;
  }
  std::error_code ec;
  // A folder that already exists is no error: ec is set only when the folder cannot be made.
  std::filesystem::create_directories(options.dataDir, ec);
  if (ec) {
    std::fprintf(err, "surprise-eggs: cannot create the data folder %s: %s\n",
                 options.dataDir.c_str(), ec.message().c_str());
    return 1;
  }

  std::optional<FrameWriter> frames;
  if (!options.framesDir.empty()) {
    std::string error;
    frames.emplace(options.framesDir, options.frameEvery);
    if (!frames->open(error)) {
      std::fprintf(err, "surprise-eggs: %s\n", error.c_str());
      return 2;
    }
  }

  // Declared before the engine and so destroyed after it: a signal that comes while the engine
  // closes still only sets the flag.
  StopSignals signals;
  engine::EngineOptions eo;
  eo.dataDir = options.dataDir;
  eo.seed = options.seed;
  engine::Engine engine(eo);
  engine::PrintOptions print;
  print.verbose = options.verbose;
  // Colour only on a terminal, so output sent to a file or a pipe is printed without it.
  print.colour = isatty(fileno(err)) == 1;
  print.maxChars = options.verbose ? 0 : 200;  // a normal run keeps to one screen line
  print.out = err;
  engine.console().setPrint(true, print);
  engine.console().info("surprise-eggs: data in " + options.dataDir);
  engine.service<engine::KeyValueStore>();          // the save store; quitting commits it
  engine.service<sdk::CallRecords>().keep = false;  // a long run keeps no record of calls
  engine.service<engine::Device>().setScreenSize(options.screenWidth, options.screenHeight);
  Network network(engine, options.network, !options.realtime);
  for (const SceneEntry& s : kScenes)
    if (s.registerWith) s.registerWith(engine.scenes());
  const std::string scene = options.scene.empty() ? "LoadingScene" : options.scene;
  if (engine.scenes().hasScene(scene)) engine.scenes().loadSceneNow(scene);

  // A line when a scene becomes active, at the unscaled time since start-up.
  std::string activeScene;
  // Compares names, so loading the active scene again under the same name prints nothing. An empty
  // name is remembered without a line, and the next scene is then reported even if it is the one
  // from before.
  auto reportScene = [&] {
    const std::string& now = engine.scenes().activeSceneName();
    if (now == activeScene) return;
    activeScene = now;
    if (!now.empty())
      engine.console().info("surprise-eggs: scene " + now + " active at " +
                            secondsText(engine.time().realTime));
  };
  reportScene();

  std::optional<Player> player;
  // Sets only the number of passes; the stall time and the look interval keep their defaults.
  if (options.eggs > 0) player.emplace(engine, PlayerOptions{options.eggs});

  // The step handed to the engine is the same however long a frame took to compute; without
  // realtime the loop does not wait between frames.
  constexpr double kFrame = 1.0 / 60.0;
  auto next = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && !signals.received()) {
    // Unscaled: a paused game (time scale 0) still ends on time.
    if (options.seconds > 0 && engine.time().realTime >= options.seconds - 1e-9) break;
    if (options.realtime) {
      // The deadline moves on from the last deadline, not from now, so a late frame is made up
      // for: after one that took 20 ms the next wait is about 13 ms, and a deadline already past
      // does not wait at all.
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
    }
    // Goes before the engine's frame so that the input it injects is there for that frame. A
    // player that is done or stalled ends the run without another frame.
    if (player) {
      player->beforeFrame();
      if (player->done()) break;
    }
    engine.frame(kFrame);
    reportScene();
    if (frames) frames->afterFrame(engine);
    if (run.afterFrame) run.afterFrame(engine);
  }
  if (const int signal = signals.received())
    engine.console().info(std::string("surprise-eggs: ") +
                          (signal == SIGINT ? "SIGINT" : "SIGTERM") + " received; quitting");
  // Reached after a signal or a stalled player too, so the save store is committed in those cases
  // as well.
  engine.quit();
  if (frames) frames->atQuit(engine);
  engine.console().info("surprise-eggs: quit after " + std::to_string(engine.time().frameCount) +
                        " frames (" + secondsText(engine.time().realTime) + ")");
  if (player) {
    // std::clock gives the CPU time of the whole process, so earlier runs in the same process are
    // counted in it.
    engine.console().info(player->summary(static_cast<double>(std::clock()) / CLOCKS_PER_SEC));
    if (player->stalled()) return 1;
  }
  return 0;
}

}  // namespace app

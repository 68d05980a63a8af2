// Whole passes of the loop as the program plays them (the scripted player, virtual time):
// CPU per pass with its frames and physics steps, an undrawn gameplay frame while an egg is
// opened, and the memory of a long run.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "app/Network.h"
#include "app/Player.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "game/scenes/Scenes.h"
#include "sdk/common/Recorder.h"

namespace {

// The program's boot on a fresh data folder, with the player.
struct Run {
  bench::Session session;
  engine::Engine* engine = nullptr;
  std::optional<app::Network> network;
  std::optional<app::Player> player;

  // Seed 3 plays a hundred passes with every theme unlocked along the way.
  explicit Run(int passes, std::uint64_t seed = 3) : session(seed), engine(&session.engine()) {
    engine->console().setCapture(false);  // a long run keeps no lines
    engine->service<engine::KeyValueStore>();
    engine->service<sdk::CallRecords>().keep = false;  // as the program runs
    engine->service<engine::Device>().setScreenSize(1080, 1920);
    network.emplace(*engine, app::NetworkMode::Local, true);
    game::registerScenes(engine->scenes());
    engine->scenes().loadSceneNow("LoadingScene");
    player.emplace(*engine, app::PlayerOptions{passes});
  }
  ~Run() {
    player.reset();
    network.reset();
  }
  void frame() {
    player->beforeFrame();
    engine->frame(bench::Session::kFrame);
  }
  // Frames until `passes` passes are done (false: the player gave up or time ran out).
  bool playUntil(int passes, double maxGameSeconds = 1e6) {
    while (player->passes() < passes && !player->stalled() &&
           engine->time().gameTime < maxGameSeconds)
      frame();
    return player->passes() >= passes;
  }
};

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One pass per iteration, after a first pass that includes the boot.
void PassOfTheLoop(benchmark::State& state) {
  Run run(0);
  if (!run.playUntil(1)) {
    state.SkipWithError("the first pass did not complete");
    return;
  }
  std::int64_t frames = 0;
  double game = 0, cpu = 0;
  int passes = 0;
  for (auto _ : state) {
    const auto f0 = run.engine->time().frameCount;
    const double g0 = run.engine->time().gameTime;
    const double t0 = bench::cpuSeconds();
    if (!run.playUntil(run.player->passes() + 1)) {
      state.SkipWithError("a pass stalled");
      return;
    }
    cpu += bench::cpuSeconds() - t0;
    frames += run.engine->time().frameCount - f0;
    game += run.engine->time().gameTime - g0;
    ++passes;
  }
  state.counters["CPU s/pass"] = cpu / passes;
  state.counters["frames/pass"] = static_cast<double>(frames) / passes;
  state.counters["physics steps/pass"] = game / run.engine->time().fixedStep / passes;
  state.counters["game s/pass"] = game / passes;
  bench::perReference(state, cpu);
}
BENCHMARK(PassOfTheLoop)->Unit(benchmark::kMillisecond)->Iterations(16);

// An undrawn frame of the gameplay scene from the egg's choice to its hero's parts: the
// opening. Each iteration is one engine frame (the player's touches come between frames,
// untimed); the window is replayed when it closes.
void GameplayFrameWhileOpening(benchmark::State& state) {
  using Stage = app::Player::Stage;
  Run run(0);
  auto toOpening = [&] {
    while (run.player->stage() != Stage::Choice && !run.player->stalled()) run.frame();
    while (run.player->stage() == Stage::Choice && !run.player->stalled()) run.frame();
    return !run.player->stalled();
  };
  if (!toOpening()) {
    state.SkipWithError("no egg was opened");
    return;
  }
  double cpu = 0;
  for (auto _ : state) {
    if (run.player->stage() != Stage::Opening && run.player->stage() != Stage::Assembly) {
      state.PauseTiming();
      const bool ok = toOpening();
      state.ResumeTiming();
      if (!ok) {
        state.SkipWithError("no egg was opened");
        return;
      }
    }
    // The player's look is not the game's: it is played outside the timed frame.
    state.PauseTiming();
    run.player->beforeFrame();
    state.ResumeTiming();
    const double t0 = bench::cpuSeconds();
    run.engine->frame(bench::Session::kFrame);
    cpu += bench::cpuSeconds() - t0;
  }
  bench::perReference(state, cpu);
}
BENCHMARK(GameplayFrameWhileOpening)->Unit(benchmark::kMicrosecond)->Iterations(600);

// A hundred passes: the peak resident memory, and its growth over the passes after every
// hero is on the shelf (duplicates from then on); beside it what the process holds before
// the engine starts (code and libraries) and the heap in use at the end.
void HundredPassesMemory(benchmark::State& state) {
  for (auto _ : state) {
    const long before = residentKiB();
    Run run(0);
    long afterFirst = 0, atTen = 0, atFifty = 0;
    int shelvedAtFifty = 0;
    long peak = 0;
    int played = 0;
    for (int pass = 1; pass <= 100; ++pass) {
      if (!run.playUntil(pass)) break;  // the player gave up: report how far it came
      played = pass;
      const long now = residentKiB();
      peak = std::max(peak, now);
      if (pass == 1) afterFirst = now;
      if (pass == 10) atTen = now;
      if (pass == 50) atFifty = now, shelvedAtFifty = run.player->heroesShelved();
    }
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["resident MiB after pass 1"] = afterFirst / 1024.0;
    state.counters["resident MiB after pass 10"] = atTen / 1024.0;
    state.counters["resident MiB after pass 50"] = atFifty / 1024.0;
    state.counters["resident MiB after pass 100"] = residentKiB() / 1024.0;
    state.counters["resident MiB before the engine"] = before / 1024.0;
    const struct mallinfo2 heap = ::mallinfo2();
    state.counters["heap MiB in use after pass 100"] =
        static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    state.counters["CPU s"] = bench::cpuSeconds();
    state.counters["passes"] = played;
    state.counters["heroes shelved by pass 50"] = shelvedAtFifty;
    state.counters["heroes shelved"] = run.player->heroesShelved();
    state.counters["peak resident MiB"] = peak / 1024.0;
  }
}
BENCHMARK(HundredPassesMemory)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK(bench::Reference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

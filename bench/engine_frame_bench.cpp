// Frame cost of the engine core: no-op components, and waiting sequences and
// scheduled calls (whose per-frame cost must not grow with how many wait).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Sequence.h"

namespace {

// Does nothing on purpose, so the measured time is the engine's own cost of calling update. The
// empty tick is a target for calls scheduled by name.
struct Idle : engine::Component {
  ENGINE_TYPE_METHODS(Idle, engine::Component)
 public:
  void update() override {}
  void tick() {}
};
// Ties the string "tick" to the method, the same string that FrameWithWaiting passes to invoke.
void Idle::declareMethods(engine::MethodTable& t) {
  t.add("tick", &Idle::tick);
}

void FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) engine::SceneObject::create("o").addComponent<Idle>();
  // Untimed, so that work done once for new components stays out of the figure.
  e.frame(1.0 / 60);
  for (auto _ : state) e.frame(1.0 / 60);
  state.SetLabel(std::to_string(state.range(0)) + " components");
}
BENCHMARK(FrameWithIdleComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A billion seconds is over 31 years of game time, so the sequence stays suspended for the whole
// benchmark.
engine::Sequence waitLong() {
  co_await engine::seconds(1e9);
}

// Run with 100 and with 10000 of each kind: a cost that depended on the number waiting would show
// as a gap between the two results.
void FrameWithWaiting(benchmark::State& state) {
  engine::Engine e;
  auto& host = engine::SceneObject::create("host").addComponent<Idle>();
  for (int i = 0; i < state.range(0); ++i) {
    host.startSequence(waitLong());
    host.invoke("tick", 1e9f);
  }
  e.frame(1.0 / 60);
  for (auto _ : state) e.frame(1.0 / 60);
  state.SetLabel(std::to_string(state.range(0)) + " sequences + " + std::to_string(state.range(0)) +
                 " calls waiting");
}
BENCHMARK(FrameWithWaiting)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

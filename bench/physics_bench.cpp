// One engine physics step with 300 unit boxes resting on a ground box, after they settled.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace {

void PhysicsStepResting(benchmark::State& state) {
  engine::Engine e;
  auto& ground = engine::SceneObject::create("ground");
  // The ground is 1 thick and centred at -0.5, which puts its top at height 0.
  ground.transform().localPosition = {0, -0.5f, 0};
  ground.addComponent<engine::BoxCollider>().size = {100, 1, 100};
  std::vector<engine::Rigidbody*> bodies;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto& o = engine::SceneObject::create("box");
    // Rows of 20 with centres 1.5 apart leave gaps of 0.5 between unit boxes, so they rest on the
    // ground without touching. Box 299 lands at x 13.5, z 6, well inside the 100 x 100 ground.
    o.transform().localPosition = {(i % 20) * 1.5f - 15, 0.6f, (i / 20) * 1.5f - 15};
    o.addComponent<engine::BoxCollider>();
    bodies.push_back(&o.addComponent<engine::Rigidbody>());
  }
  // Frames as long as the fixed step keep frames and physics steps in pace.
  const double step = e.time().fixedStep;
  for (int i = 0; i < 300; ++i) e.frame(step);  // 6 s: dropped 0.1, settled, asleep
  // Counted before the timed loop; the label shows it because sleeping bodies can cost far less
  // than moving ones.
  int asleep = 0;
  for (auto* b : bodies) asleep += b->isSleeping() ? 1 : 0;
  for (auto _ : state) e.frame(step);
  state.SetLabel(std::to_string(n) + " bodies, " + std::to_string(asleep) + " asleep");
}
BENCHMARK(PhysicsStepResting)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

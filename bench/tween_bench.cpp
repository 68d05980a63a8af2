// Frame cost of running tweens: move tweens (ease out sine, ping-pong) on as many
// root objects, none finishing.
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace {

void FrameWithMoveTweens(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) {
    auto& o = engine::SceneObject::create("o");
    engine::tween::moveTo(o, {10.0f, static_cast<float>(i), 0.0f},
                          {.time = 1.0f + 0.001f * static_cast<float>(i),
                           .ease = engine::Ease::OutSine,
                           .loop = engine::LoopType::PingPong});
  }
  e.frame(1.0 / 60);
  for (auto _ : state) e.frame(1.0 / 60);
  state.SetLabel(std::to_string(state.range(0)) + " move tweens");
}
BENCHMARK(FrameWithMoveTweens)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

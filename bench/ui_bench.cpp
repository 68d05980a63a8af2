// Frame cost of the user interface: a screen canvas of boxes, idle and with a held
// pointer dragging across it (one raycast through every box per frame).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

struct Box : engine::Graphic {
  ENGINE_TYPE(Box, engine::Graphic)
};

// A grid of `count` boxes, each with a drag entry.
void buildGrid(int count) {
  auto& canvas = engine::SceneObject::createWith<engine::RectTransform>("canvas");
  canvas.addComponent<engine::Canvas>();
  for (int i = 0; i < count; ++i) {
    auto& o = engine::SceneObject::createWith<engine::RectTransform>("box", &canvas);
    auto& rt = static_cast<engine::RectTransform&>(o.transform());
    rt.setSizeDelta({50, 50});
    rt.setAnchoredPosition({-500.0f + 50.0f * static_cast<float>(i % 20),
                            -900.0f + 50.0f * static_cast<float>(i / 20)});
    o.addComponent<Box>();
    o.addComponent<engine::EventTrigger>().add(engine::EventTriggerType::Drag,
                                               [](engine::PointerEventData&) {});
  }
}

void FrameIdle(benchmark::State& state) {
  engine::Engine e;
  buildGrid(static_cast<int>(state.range(0)));
  e.frame(1.0 / 60);
  for (auto _ : state) e.frame(1.0 / 60);
  state.SetLabel(std::to_string(state.range(0)) + " boxes");
}
BENCHMARK(FrameIdle)->Arg(200)->Unit(benchmark::kMicrosecond);

void FrameDragging(benchmark::State& state) {
  engine::Engine e;
  buildGrid(static_cast<int>(state.range(0)));
  e.input().pointerDown({540, 960});
  e.frame(1.0 / 60);
  float x = 540;
  for (auto _ : state) {
    x = x > 900 ? 100 : x + 3;
    e.input().pointerMove({x, 960});
    e.frame(1.0 / 60);
  }
  state.SetLabel(std::to_string(state.range(0)) + " boxes");
}
BENCHMARK(FrameDragging)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

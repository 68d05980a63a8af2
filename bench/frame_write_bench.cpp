// A written frame (--frames): the shipped "Gameplay" home view at 1080 x 1920 drawn,
// converted to RGBA bytes, encoded as PNG and written to a file; and each step alone.
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/FrameWriter.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PngImage.h"
#include "engine/render/RenderSystem.h"
#include "game/scenes/Scenes.h"

namespace {

// The common starting point of these benchmarks. The screen size is set before the scene loads,
// and 120 frames, 2 seconds of game time, pass before anything is measured.
struct HomeView {
  bench::Session s;
  HomeView() {
    s.engine().service<engine::Device>().setScreenSize(1080, 1920);
    game::registerScenes(s.engine().scenes());
    s.engine().scenes().loadSceneNow("Gameplay");
    s.frames(120);
  }
  const engine::PixelBuffer& draw() { return s.engine().service<engine::RenderSystem>().renderScreen(); }
};

void WrittenFrame(benchmark::State& state) {
  HomeView v;
  const auto dir = std::filesystem::temp_directory_path() / "se-bench-frames";
  // The library may call this function several times with growing iteration counts; clearing the
  // folder first keeps files of an earlier call out of the size read below.
  std::filesystem::remove_all(dir);
  app::FrameWriter writer(dir, 1.0);
  std::string error;
  if (!writer.open(error)) state.SkipWithError(error.c_str());
  const double t0 = bench::cpuSeconds();
  // Each iteration also plays an engine frame, so this figure covers more than the draw,
  // conversion and encoding benchmarks added together.
  for (auto _ : state) {
    v.s.frame();
    writer.atQuit(v.s.engine());
  }
  bench::perReference(state, bench::cpuSeconds() - t0);
  // The size of one file, whichever the directory iterator yields first, not a total. It has to be
  // read before the folder is removed.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(
      *std::filesystem::directory_iterator(dir)));
  std::filesystem::remove_all(dir);
}
BENCHMARK(WrittenFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameDraw(benchmark::State& state) {
  HomeView v;
  const double t0 = bench::cpuSeconds();
  // No engine frame runs between the draws, so the same view is drawn each time.
  for (auto _ : state) benchmark::DoNotOptimize(v.draw().width());
  bench::perReference(state, bench::cpuSeconds() - t0);
}
BENCHMARK(FrameDraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameToRgba(benchmark::State& state) {
  HomeView v;
  // Drawn once, before the clock starts; the loop converts the same picture again and again.
  const engine::PixelBuffer& screen = v.draw();
  const double t0 = bench::cpuSeconds();
  for (auto _ : state) benchmark::DoNotOptimize(screen.toRgba8TopDown().data());
  bench::perReference(state, bench::cpuSeconds() - t0);
}
BENCHMARK(FrameToRgba)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameEncode(benchmark::State& state) {
  HomeView v;
  const engine::PixelBuffer& screen = v.draw();
  // The conversion is done ahead of the loop, which leaves only the PNG encoding in the figure.
  const std::vector<std::uint8_t> rgba = screen.toRgba8TopDown();
  std::size_t size = 0;
  const double t0 = bench::cpuSeconds();
  for (auto _ : state) size = engine::encodePng(screen.width(), screen.height(), rgba).size();
  bench::perReference(state, bench::cpuSeconds() - t0);
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(FrameEncode)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

BENCHMARK(bench::Reference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

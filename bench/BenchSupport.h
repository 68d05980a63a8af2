#pragma once
// Shared by the benchmarks: a fixed reference workload, timed in the same run, that
// figures are divided by (so runs on a busy or another machine compare), and a
// fresh engine on a temporary data folder with a fixed device clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/platform/Clock.h"

namespace bench {

inline double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// About a millisecond of integer mixing over a 64 KiB table, then a sort of 4096 keys.
inline std::uint64_t referenceWorkload() {
  std::vector<std::uint32_t> table(16384);
  std::uint64_t x = 0x9e3779b97f4a7c15ull;
  for (auto& v : table) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    v = static_cast<std::uint32_t>(x);
  }
  std::uint64_t h = 1469598103934665603ull;
  for (int round = 0; round < 24; ++round)
    for (std::uint32_t& v : table) {
      v = v * 2654435761u + static_cast<std::uint32_t>(h >> 29);
      h = (h ^ v) * 1099511628211ull;
    }
  std::vector<std::uint32_t> keys(table.begin(), table.begin() + 4096);
  std::sort(keys.begin(), keys.end());
  return h ^ keys[2048];
}

// CPU seconds of one reference workload: the median of 5, measured once per process.
inline double referenceSeconds() {
  static const double seconds = [] {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
      const double t0 = cpuSeconds();
      benchmark::DoNotOptimize(referenceWorkload());
      runs.push_back(cpuSeconds() - t0);
    }
    std::sort(runs.begin(), runs.end());
    return runs[2];
  }();
  return seconds;
}

// The workload as a benchmark of its own, so every report shows it beside the figures.
inline void Reference(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(referenceWorkload());
  state.counters["ref_s"] = referenceSeconds();
}

// Sets "per_ref": CPU seconds per iteration over the reference workload's.
inline void perReference(benchmark::State& state, double cpu) {
  const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["per_ref"] = cpu / iterations / referenceSeconds();
}

// A fresh engine on a temporary data folder, its device clock at a fixed time.
class Session {
 public:
  explicit Session(std::uint64_t seed = 1) {
    dir_ = std::filesystem::temp_directory_path() /
           ("se-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    engine::EngineOptions o;
    o.dataDir = dir_.string();
    o.seed = seed;
    engine_ = std::make_unique<engine::Engine>(o);
    engine_->console().setCapture(true);
    engine_->service<engine::Clock>().setTime(1768478400000);  // 2026-01-15 12:00 UTC
  }
  ~Session() {
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  engine::Engine& engine() { return *engine_; }
  static constexpr double kFrame = 1.0 / 60.0;
  void frame() { engine_->frame(kFrame); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  void advance(double seconds) {
    const double end = engine_->time().realTime + seconds - 1e-9;
    while (engine_->time().realTime < end) frame();
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench

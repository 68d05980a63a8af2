#pragma once
// One run of the program: the scene booted on a fresh engine, frames until --seconds of
// unscaled time have passed, the game quits, or SIGINT or SIGTERM arrives; then the quit
// path (the save store committed) and the engine closed (its JSON-lines files with it).
#include <cstdio>
#include <functional>

#include "app/Options.h"

namespace engine {
class Engine;
}

namespace app {

struct ProgramRun {
  std::FILE* console = stderr;  // the console's lines and the program's own errors
  // Called after every frame (tests probe the run with it).
  std::function<void(engine::Engine&)> afterFrame;
};

// Runs the program on parsed options; returns its exit code (0 after a clean quit, 1 when
// the data folder cannot be made, 2 for an unknown scene or an unusable frames folder).
int runProgram(const Options& options, const ProgramRun& run = {});

}  // namespace app

#pragma once
// Command-line options of the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/Network.h"

namespace app {

struct Options {
  std::string dataDir;
  std::uint64_t seed = 1;
  bool realtime = false;
  double seconds = 0;  // 0: until quit or interrupted; unscaled seconds since start-up
  NetworkMode network = NetworkMode::Local;
  bool help = false;
  std::string scene;  // the registered scene to open instead of "LoadingScene" (empty: that one)
  std::string framesDir;    // empty: no frames written
  double frameEvery = 1.0;  // unscaled seconds between written frames
  int screenWidth = 1080, screenHeight = 1920;
  bool verbose = false;  // the SDK stand-ins' lines on the console too, no line cut
  int eggs = 0;  // passes the scripted player plays, then quits; 0: no player
};

// Parses argv; none and an error message (in `error`) when an option is wrong. An option's
// value never begins with "--" (that is the next option: the value is missing).
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string defaultDataDir();
const char* usage();

}  // namespace app

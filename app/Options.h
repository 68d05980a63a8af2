#pragma once
// Command-line options of the program.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  std::string dataDir;
  std::uint64_t seed = 1;
  bool realtime = false;
  double seconds = 0;  // 0: until quit
  bool help = false;
  std::string scene;  // the registered scene to open instead of "LoadingScene" (empty: that one)
};

// Parses argv; none and an error message (in `error`) when an option is wrong.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string defaultDataDir();
const char* usage();

}  // namespace app

// A normalised resource path never leaves the assets folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path(reinterpret_cast<const char*>(data), size);
  auto norm = engine::normaliseResourcePath(path);
  if (!norm) return 0;
  const std::string& p = *norm;
  // An empty result traps as well, so a refusal has to come back as no value, not as an empty
  // string.
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos) __builtin_trap();
  // Only a whole ".." segment traps: "a/.." does, while "..a" and "a..b" pass.
  if (p == ".." || p.rfind("../", 0) == 0 || p.find("/../") != std::string::npos ||
      (p.size() >= 3 && p.compare(p.size() - 3, 3, "/..") == 0))
    __builtin_trap();
  return 0;
}

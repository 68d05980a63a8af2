// Base64 decoding of outside text: either refused or the one canonical text of its bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto bytes = engine::base64Decode(text);
  if (bytes && engine::base64Encode(*bytes) != text) __builtin_trap();
  return 0;
}

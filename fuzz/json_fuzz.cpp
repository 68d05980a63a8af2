// Parsing outside text as JSON never throws or crashes, and what parses prints
// as text that parses back to the same document.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine e;
  e.console().clear();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto doc = engine::parseJson(text, "fuzz");
  if (!doc) return 0;
  std::string out = engine::dump(*doc);
  auto again = engine::parseJson(out, "fuzz round trip");
  if (!again || engine::dump(*again) != out) __builtin_trap();
  if (doc->is_object())
    for (auto it = doc->begin(); it != doc->end(); ++it) {
      (void)engine::asInt(*it, 0);
      (void)engine::asFloat(*it, 0);
      (void)engine::asBool(*it, false);
      (void)engine::asString(*it, "");
    }
  return 0;
}

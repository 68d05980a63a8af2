// The attribution token table of any text: reading never crashes, and every entry is
// made of whole cells of one row.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/monetisation/AdjustAnalytist.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const auto& entry : game::AdjustAnalytist::parseEventTokens(text))
    for (std::string_view cell : {entry.eventName, entry.tokenAndroid, entry.tokenIOS})
      if (cell.find_first_of(",\n") != std::string_view::npos) __builtin_trap();
  return 0;
}

/*
 * Bounds an adapter's error text, counting UTF-16 units rather than bytes, with a fixed text for
 * empty input.
 */
#include "game/kit/ads/AdapterHost.h"

#include "engine/core/Utf16.h"

namespace game {

std::string AdapterHost::ConvertErrorMessage(std::string_view errorMessage) {
  if (errorMessage.empty()) return "Value of ErrorMessage is null";
  return std::string(engine::utf16Prefix(errorMessage, kErrorMessageUnits));
}

}  // namespace game

/*
 * Keeps partner keys unique with a linear search, so a new key goes to the end and the order of
 * first adding survives.
 */
#include "sdk/adjust/AdjustEvent.h"

#include "engine/core/Console.h"

namespace sdk::adjust {

void AdjustEvent::addPartnerParameter(std::string_view key, std::string_view value) {
  if (key.empty()) {
    engine::console::warning("sdk: adjust: partner parameter without a key refused");
    return;
  }
  for (auto& [k, v] : partner_)
    if (k == key) {
      v = value;
      return;
    }
  partner_.emplace_back(key, value);
}

}  // namespace sdk::adjust

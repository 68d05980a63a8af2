/*
 * Finds the current facade, falling back to Advertisements when the registered host is absent or
 * no AdsFacade.
 */
#include "game/kit/ads/AdsFacade.h"

#include "game/kit/ads/Advertisements.h"

namespace game {

AdsFacade& AdsFacade::Instance() {
  if (auto* registered = dynamic_cast<AdsFacade*>(NativeAdHost::Get())) return *registered;
  return Advertisements::Instance();
}

}  // namespace game

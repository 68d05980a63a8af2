/*
 * Turns the remote order text into one list of network names per ad format, and hands out the list
 * for a given format. Parsing is all or nothing: the lists are filled in a local record, and one
 * bad member discards them all, so a caller never sees half an order.
 */
#include "game/kit/ads/AdOrder.h"

#include "engine/core/Console.h"
#include "engine/json/Json.h"

namespace game {

std::optional<AdOrder> AdOrder::parse(std::string_view text, std::string_view what) {
  auto json = engine::parseJson(text, what);  // a parse failure has its own line
  if (!json) return std::nullopt;
  if (!json->is_object()) {
    engine::console::warning(std::string(what) + ": " + engine::dump(*json) +
                             " is not an order record; nothing changes");
    return std::nullopt;
  }
  AdOrder order;
  struct Member {
    const char* key;
    std::vector<std::string>* list;
  };
  const Member members[] = {
      {"OrderBanner", &order.OrderBanner}, {"OrderInterstitial", &order.OrderInterstitial},
      {"OrderReward", &order.OrderReward}, {"OrderAppOpen", &order.OrderAppOpen},
      {"OrderNative", &order.OrderNative}, {"OrderMrec", &order.OrderMrec}};
  for (const auto& m : members) {
    const engine::Json* node = engine::member(*json, m.key);
    // A missing member is accepted and leaves its list empty.
    if (!node) continue;
    bool anyText = false;
    if (node->is_array()) {
      for (const auto& e : *node) {
        if (!e.is_string()) continue;
        anyText = true;
        m.list->push_back(e.get<std::string>());
      }
    }
    // A list with no text at all is a wrong value, not a request to switch a format off.
    if (!node->is_array() || (!node->empty() && !anyText)) {
      engine::console::warning(std::string(what) + ": " + m.key + " " + engine::dump(*node) +
                               " is not a list of texts; nothing changes");
      return std::nullopt;
    }
  }
  return order;
}

// The pointer leads into this record, so it is good only while the record lives and must not be
// kept past it.
const std::vector<std::string>* AdOrder::listFor(SupportedAdTypes type) const {
  switch (type) {
    case SupportedAdTypes::Banner:
      return &OrderBanner;
    case SupportedAdTypes::Interstitial:
      return &OrderInterstitial;
    case SupportedAdTypes::Rewarded:
      return &OrderReward;
    case SupportedAdTypes::AppOpen:
      return &OrderAppOpen;
    case SupportedAdTypes::Native:
      return &OrderNative;
    case SupportedAdTypes::MREC:
      return &OrderMrec;
    case SupportedAdTypes::None:
      break;
  }
  return nullptr;
}

}  // namespace game

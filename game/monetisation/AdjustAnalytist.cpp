/*
 * Sends game events and ad revenue through the Adjust SDK. The start hook parses the CSV token
 * table into adjustEvents; sendEvent later looks its event name up there, takes the token for the
 * running platform and forwards the parameters. Until the table is filled, events find no token
 * and are not sent. Ad revenue needs no token and bypasses the table.
 */
#include "game/monetisation/AdjustAnalytist.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/TextParts.h"
#include "engine/math/NumberText.h"
#include "game/persistence/StaticVar.h"
#include "sdk/adjust/Adjust.h"

namespace game {

std::vector<AdjustEventData> AdjustAnalytist::parseEventTokens(std::string_view text) {
  std::vector<AdjustEventData> entries;
  auto rows = engine::splitText(text, '\n');
  auto headers = engine::splitText(rows.front(), ',');
  std::array<std::size_t, 3> at{};
  bool byHeader = true;
  const std::array<std::string_view, 3> names{"Event", "Token Android", "Token iOS"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto found = std::find(headers.begin(), headers.end(), names[i]);
    byHeader = byHeader && found != headers.end();
    if (found != headers.end()) at[i] = static_cast<std::size_t>(found - headers.begin());
  }
  // One missing header voids the positions of the others too, since the 0 left in its place would
  // read the first column as that field.
  if (!byHeader) at = {};
  // Headers at columns 0, 2 and 3 give a widest of 3, so a row needs at least four cells; that
  // check keeps the picks below inside the row.
  std::size_t widest = *std::max_element(at.begin(), at.end());
  bool firstRowMadeOne = false;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    auto cells = engine::splitText(rows[r], ',');
    std::array<std::size_t, 3> pick = at;
    // Without headers the length of each row decides: in "7,win,abc,def" the first cell is passed
    // over and win becomes the event name, while "win,abc,def" is read from its first cell.
    if (!byHeader) {
      if (cells.size() == 4)
        pick = {1, 2, 3};
      else if (cells.size() == 3)
        pick = {0, 1, 2};
      else
        continue;
    } else if (cells.size() <= widest) {
      continue;  // too short for the header positions (an empty last line)
    }
    entries.push_back(
        {std::string(cells[pick[0]]), std::string(cells[pick[1]]), std::string(cells[pick[2]])});
    if (r == 0) firstRowMadeOne = true;
  }
  // The header row's own entry; a first row that made none takes no other row with it.
  if (firstRowMadeOne) entries.erase(entries.begin());
  return entries;
}

void AdjustAnalytist::readEventToken() {
  adjustEvents =
      textAssetEventToken ? parseEventTokens(*textAssetEventToken) : std::vector<AdjustEventData>{};
}

// The search runs in table order, so the earlier of two rows with the same name wins. A listed
// event with a blank cell gives an empty token rather than none; sendEvent treats both as nothing
// to send.
std::optional<std::string> AdjustAnalytist::GetToken(std::string_view eventName) const {
  for (const AdjustEventData& entry : adjustEvents) {
    if (entry.eventName != eventName) continue;
    return StaticVar::GetPlatform() == StaticVar::PlatformType::IOS ? entry.tokenIOS
                                                                    : entry.tokenAndroid;
  }
  return std::nullopt;
}

void AdjustAnalytist::sendEvent(std::string_view eventName, const ParamMap& eventParam) {
  if (!isActiveAdjust) return;
  auto token = GetToken(eventName);
  if (!token || token->empty()) return;
  sdk::adjust::AdjustEvent event(*token);
  for (const auto& [key, value] : eventParam) {
    // One parameter without a value drops the whole event: tracking comes only after the loop, and
    // the pairs added so far go with the local event.
    if (value.isNone()) {
      engine::console::error("Adjust logEvent Error: the parameter \"" + key + "\" of " +
                             std::string(eventName) + " has no value");
      return;
    }
    event.addPartnerParameter(key, value.text());
  }
  engine::Engine::current().service<sdk::adjust::Adjust>().trackEvent(event);
}

void AdjustAnalytist::sendEventRevenue(std::string_view network, std::string_view networkName,
                                       std::string_view adType, double revenue,
                                       std::string_view currencyCode,
                                       std::string_view adUnitIdentifier) {
  // The names are matched exactly, case included; a network other than these two is reported as
  // admob_sdk.
  std::string source = network == "AppLovin"     ? "applovin_max_sdk"
                       : network == "IronSource" ? "ironsource_sdk"
                                                 : "admob_sdk";
  sdk::adjust::AdjustAdRevenue record(source);
  record.setRevenue(revenue, std::string(currencyCode));
  record.setAdRevenueNetwork(std::string(networkName));
  record.setAdRevenueUnit(std::string(adUnitIdentifier));
  record.setAdRevenuePlacement(std::string(adType));
  engine::Engine::current().service<sdk::adjust::Adjust>().trackAdRevenue(record);
  engine::console::info(
      "Adjust logEventRevenue: networkType:" + source +
      "  networkName:" + std::string(networkName) + "  value:" + engine::formatFloat(revenue) +
      "  adType:" + std::string(adType) + "  adUnitIdentifier:" + std::string(adUnitIdentifier));
}

// A later component leaves the shared instance alone while the first is valid, but its own start()
// still fills its own table.
void AdjustAnalytist::awake() {
  if (!instance->valid()) instance = engine::Ref<AdjustAnalytist>(this);
}

}  // namespace game

#include "game/kit/core/OrvAnalytics.h"

#include <string>

#include "game/kit/core/EventNameTracking.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvDebugLog.h"
#include "sdk/firebase/Analytics.h"

namespace game {

OrvAnalytics* OrvAnalytics::Instance() {
  return instance->get();
}

void OrvAnalytics::SpendVirtualCurrency(std::int64_t value, std::string_view currencyName,
                                        std::string_view itemName) {
  if (!EnableAnalytics) return;
  std::string eventName(enumName(EventNameTracking::spend_virtual_currency));
  auto param = [](ParamEventTracking p) { return std::string(enumName(p)); };
  std::int32_t day = userActiveData ? userActiveData->UserActiveDay : 0;
  std::int32_t session = userActiveData ? userActiveData->UserActiveSession : 0;

  if (IsFirebaseInitialized) {
    engine::Engine::current().service<sdk::firebase::Analytics>().logEvent(
        eventName, {{param(ParamEventTracking::day), std::int64_t{day}},
                    {param(ParamEventTracking::session), std::int64_t{session}},
                    {param(ParamEventTracking::value), value},
                    {param(ParamEventTracking::virtual_currency_name), currencyName},
                    {param(ParamEventTracking::item_name), itemName}});
  }
  if (OrvAdjust* adjust = OrvAdjust::Instance()) {
    adjust->LogEvent(eventName,
                     {{param(ParamEventTracking::day), std::to_string(day)},
                      {param(ParamEventTracking::session), std::to_string(session)},
                      {param(ParamEventTracking::value), std::to_string(value)},
                      {param(ParamEventTracking::virtual_currency_name), std::string(currencyName)},
                      {param(ParamEventTracking::item_name), std::string(itemName)}});
  }
  if (EnableDebug) OrvDebugLog::LogDebug(eventName, eventName);
}

void OrvAnalytics::awake() {
  if (!instance->valid()) instance = engine::Ref<OrvAnalytics>(this);
}

}  // namespace game

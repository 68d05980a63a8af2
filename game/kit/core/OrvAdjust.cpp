#include "game/kit/core/OrvAdjust.h"

#include "game/kit/core/OrvDebugLog.h"
#include "sdk/adjust/Adjust.h"

namespace game {

OrvAdjust* OrvAdjust::Instance() {
  return instance->get();
}

std::optional<std::string> OrvAdjust::GetToken(std::string_view _eventName) const {
  for (const auto& entry : customAdjustEvents)
    if (entry.eventName == _eventName) return entry.androidToken;
  return std::nullopt;
}

void OrvAdjust::LogEvent(std::string_view eventName, const AdjustParameters& parameters) {
  if (!EnableAdjust) return;
  auto token = GetToken(eventName);
  if (!token || token->empty()) return;
  sdk::adjust::AdjustEvent event(*token);
  for (const auto& [key, value] : parameters)
    if (value) event.addPartnerParameter(key, *value);
  engine::Engine::current().service<sdk::adjust::Adjust>().trackEvent(event);
  LogDebug(eventName, *token);
}

void OrvAdjust::LogDebug(std::string_view eventName, std::string_view token) {
  if (!enableDebug) return;
  if (token.empty())
    OrvDebugLog::LogDebug(eventName);
  else
    OrvDebugLog::LogDebug(eventName, token);
}

void OrvAdjust::awake() {
  if (!instance->valid()) instance = engine::Ref<OrvAdjust>(this);
}

}  // namespace game

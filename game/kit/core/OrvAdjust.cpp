/*
 * Forwards analytics events and ad revenue to the Adjust SDK. An event name is first looked up in
 * the configured token list, and a name without a usable token is dropped quietly. The sending
 * methods do nothing while EnableAdjust is off, and they build and send their record inside a
 * guard so that a failure stays here.
 */
#include "game/kit/core/OrvAdjust.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebase.h"
#include "sdk/adjust/Adjust.h"

namespace game {

namespace {

sdk::adjust::Adjust& sdkAdjust() {
  return engine::Engine::current().service<sdk::adjust::Adjust>();
}

}  // namespace

OrvAdjust* OrvAdjust::Instance() {
  // An empty or stale reference is filled from the hub and kept. If the hub has none either, the
  // result is null and the next call asks again.
  if (!instance.get()) instance = engine::Ref<OrvAdjust>(OrvFirebase::Adjust());
  return instance.get().get();
}

void OrvAdjust::awake() {
  // A sink that wakes later does not replace the one already registered.
  if (!instance.get()) instance = engine::Ref<OrvAdjust>(this);
}

void OrvAdjust::StartSdk(const std::string& appToken, std::string_view environment) {
  auto& adjust = sdkAdjust();
  if (adjust.isInitialised()) return;
  sdk::adjust::AdjustConfig config;
  config.appToken = appToken;
  // The match is exact and case-sensitive, so "Production" starts the sandbox.
  config.environment = environment == "production" ? sdk::adjust::Environment::Production
                                                   : sdk::adjust::Environment::Sandbox;
  adjust.initSdk(std::move(config));
}

std::optional<std::string> OrvAdjust::GetToken(std::string_view _eventName) const {
  // The first match wins even if its token is empty. The senders treat an empty token like a
  // missing one, so a later duplicate entry is not tried.
  for (const auto& entry : customAdjustEvents)
    if (entry.eventName == _eventName) return entry.androidToken;
  return std::nullopt;
}

void OrvAdjust::LogEvent(std::string_view eventName, std::string_view paramName,
                         const ParamValue& paramValue) {
  if (!EnableAdjust) return;
  auto token = GetToken(eventName);
  if (!token || token->empty()) return;
  // Attribution never stops the caller: a failure drops this event with one error line.
  engine::guarded(this, [&] {
    sdk::adjust::AdjustEvent event(*token);
    // A none value sends the bare event, which is how analytics passes on events without
    // parameters.
    if (!paramValue.isNone()) event.addPartnerParameter(paramName, paramValue.text());
    sdkAdjust().trackEvent(event);
  });
  // Runs after the guard, so the line shows that sending was attempted, not that it succeeded.
  LogDebug(eventName, *token);
}

void OrvAdjust::LogEvent(std::string_view eventName, const ParamMap& parameters) {
  if (!EnableAdjust) return;
  auto token = GetToken(eventName);
  if (!token || token->empty()) return;
  // A parameter that cannot be added drops this event only.
  engine::guarded(this, [&] {
    sdk::adjust::AdjustEvent event(*token);
    for (const auto& [key, value] : parameters)
      if (!value.isNone()) event.addPartnerParameter(key, value.text());
    sdkAdjust().trackEvent(event);
  });
  LogDebug(eventName, *token);
}

void OrvAdjust::LogRevenue(std::string_view network, std::string_view monetizationNetwork,
                           std::string_view adType, double value, std::string_view currencyCode,
                           std::string_view AdUnitIdentifier) {
  if (!EnableAdjust) return;
  // The source names the mediation SDK and comes from network, while the network that paid goes in
  // separately below. For example, "IronSource" gives "ironsource_sdk".
  std::string source = network == "AppLovin"     ? "applovin_max_sdk"
                       : network == "IronSource" ? "ironsource_sdk"
                                                 : "admob_sdk";
  engine::guarded(this, [&] {
    sdk::adjust::AdjustAdRevenue revenue(source);
    revenue.setRevenue(value, std::string(currencyCode));
    revenue.setAdRevenueNetwork(std::string(monetizationNetwork));
    revenue.setAdRevenueUnit(std::string(AdUnitIdentifier));
    // The ad type travels in the placement field of the record.
    revenue.setAdRevenuePlacement(std::string(adType));
    sdkAdjust().trackAdRevenue(revenue);
  });
  LogDebug("LogRevenue", source);
}

void OrvAdjust::LogDebug(std::string_view eventName, std::string_view token) const {
  if (!enableDebug) return;
  if (token.empty())
    OrvDebugLog::LogDebug(eventName);
  else
    OrvDebugLog::LogDebug(eventName, token);
}

}  // namespace game

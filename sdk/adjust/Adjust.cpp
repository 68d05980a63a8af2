/*
 * Records each SDK call with the simulator, then checks it, and only then lets it take effect. A
 * call that passes becomes a line in the data log, and an event also takes an answer from the
 * simulator that reaches the config's callbacks later on the main thread. Everything but the
 * recording depends on initSdk having succeeded once.
 */
#include "sdk/adjust/Adjust.h"

#include "engine/core/Engine.h"
#include "engine/core/TextParts.h"
#include "sdk/adjust/AdjustSimulator.h"

namespace sdk::adjust {

const char* environmentName(Environment environment) {
  return environment == Environment::Production ? "production" : "sandbox";
}

Adjust::Adjust(engine::Engine& engine) : engine_(engine), sim_(engine.service<AdjustSimulator>()) {}

void Adjust::initSdk(AdjustConfig config) {
  // Recorded before the checks, so refused and repeated starts appear too, and before the config
  // is moved from below.
  sim_.recorder().record("initSdk", {{"appToken", engine::maskSecret(config.appToken)},
                                     {"environment", environmentName(config.environment)}});
  // Checked ahead of the token, so a repeated start keeps the first config whatever the new one
  // holds.
  if (initialised_) {
    engine::console::warning("sdk: adjust: initSdk called again; ignored");
    return;
  }
  if (config.appToken.empty()) {
    engine::console::error("sdk: adjust: initSdk without an app token; not started");
    return;
  }
  config_ = std::move(config);
  initialised_ = true;
}

bool Adjust::ready(const char* operation) {
  if (initialised_) return true;
  engine::console::warning(std::string("sdk: adjust: ") + operation +
                           " before initSdk; not tracked");
  return false;
}

void Adjust::trackEvent(const AdjustEvent& event) {
  engine::Json partner = engine::Json::object();
  for (const auto& [key, value] : event.partnerParameters()) partner[key] = value;
  engine::Json record = {{"event", event.eventToken()}, {"partnerParameters", partner}};
  // The recorder gets the record before any refusal; the same record is moved into the log only
  // once the event is accepted.
  sim_.recorder().record("trackEvent", record);
  if (!ready("trackEvent")) return;
  if (event.eventToken().empty()) {
    engine::console::warning("sdk: adjust: trackEvent without an event token; not tracked");
    return;
  }
  write(std::move(record));

  // Taken after the checks, so a refused event does not use up a scripted answer.
  ResponseScript answer = sim_.nextResponse();
  // The token is copied into the task because the caller's event may be gone when it runs.
  engine_.mainThread().postAfter(answer.latency, [this, answer, token = event.eventToken()] {
    // A success reports code 0 even if the script carries another code.
    EventResponse response{token, answer.success ? 0 : answer.code, answer.message};
    const auto& callback = answer.success ? config_.onEventSuccess : config_.onEventFailure;
    if (callback) callback(response);
  });
}

void Adjust::trackAdRevenue(const AdjustAdRevenue& r) {
  // An unset revenue is logged as null, which keeps it distinct from a revenue of 0.
  engine::Json revenue = r.revenue() ? engine::Json(*r.revenue()) : engine::Json(nullptr);
  engine::Json record = {{"adRevenue", r.source()},   {"revenue", revenue},
                         {"currency", r.currency()},  {"network", r.adRevenueNetwork()},
                         {"unit", r.adRevenueUnit()}, {"placement", r.adRevenuePlacement()}};
  sim_.recorder().record("trackAdRevenue", record);
  if (!ready("trackAdRevenue")) return;
  if (r.source().empty()) {
    engine::console::warning("sdk: adjust: trackAdRevenue without a source; not tracked");
    return;
  }
  write(std::move(record));
}

void Adjust::write(engine::Json record) {
  out_.append(record);
}

}  // namespace sdk::adjust

#include "sdk/firebase/Analytics.h"

#include "engine/core/Engine.h"
#include "sdk/firebase/FirebaseSimulator.h"

namespace sdk::firebase {

namespace {

engine::Json paramJson(const Parameter& p) {
  engine::Json j = {{"name", p.name}};
  if (const auto* s = std::get_if<std::string>(&p.value)) {
    j["type"] = "string";
    j["value"] = *s;
  } else if (const auto* l = std::get_if<std::int64_t>(&p.value)) {
    j["type"] = "long";
    j["value"] = *l;
  } else {
    j["type"] = "double";
    j["value"] = std::get<double>(p.value);
  }
  return j;
}

}  // namespace

Analytics::Analytics(engine::Engine& engine) : sim_(engine.service<FirebaseSimulator>()) {}

void Analytics::logEvent(std::string_view name) {
  logEvent(name, std::vector<Parameter>{});
}

void Analytics::logEvent(std::string_view name, std::string_view param, std::string_view value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

void Analytics::logEvent(std::string_view name, std::string_view param, const char* value) {
  logEvent(name, param, std::string_view(value ? value : ""));
}

void Analytics::logEvent(std::string_view name, std::string_view param, std::int64_t value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

void Analytics::logEvent(std::string_view name, std::string_view param, int value) {
  logEvent(name, param, std::int64_t{value});
}

void Analytics::logEvent(std::string_view name, std::string_view param, double value) {
  logEvent(name, {Parameter(std::string(param), value)});
}

void Analytics::logEvent(std::string_view name, const std::vector<Parameter>& params) {
  engine::Json list = engine::Json::array();
  for (const auto& p : params) list.push_back(paramJson(p));
  engine::Json record = {{"event", name}, {"params", list}};
  sim_.recorder().record("analytics.logEvent", record);
  send(std::move(record));
}

void Analytics::setUserProperty(std::string_view name, std::string_view value) {
  engine::Json record = {{"userProperty", name}, {"value", value}};
  sim_.recorder().record("analytics.setUserProperty", record);
  send(std::move(record));
}

void Analytics::setAnalyticsCollectionEnabled(bool enabled) {
  sim_.recorder().record("analytics.setAnalyticsCollectionEnabled", {{"enabled", enabled}});
  collection_ = enabled;
}

void Analytics::send(engine::Json record) {
  if (!collection_) return;
  out_.append(record);
}

}  // namespace sdk::firebase

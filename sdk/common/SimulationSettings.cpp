/*
 * Validates simulator settings and makes the random draws that use them. Each reader returns
 * silently when the key is absent, writes its outputs when the value passes, and otherwise leaves
 * them as they were and reports through bad().
 */
#include "sdk/common/SimulationSettings.h"

#include "engine/core/Engine.h"
#include "engine/json/Json.h"

namespace sdk {

void SettingsReader::bad(const std::string& where, const char* expected) const {
  engine::console::warning(service_ + " simulation: \"" + where + "\" is not " + expected +
                           "; the default stays");
}

void SettingsReader::rate(const engine::Json& obj, const char* key, const std::string& where,
                          double& out) const {
  const engine::Json* v = engine::member(obj, key);
  if (!v) return;
  if (v->is_number() && v->get<double>() >= 0 && v->get<double>() <= 1)
    out = v->get<double>();
  else
    bad(where + key, "a rate from 0 to 1");
}

void SettingsReader::range(const engine::Json& obj, const char* key, const std::string& where,
                           double& min, double& max) const {
  const engine::Json* v = engine::member(obj, key);
  if (!v) return;
  if (v->is_number() && v->get<double>() >= 0) {
    // A single number fixes the value: 1.5 gives min = max = 1.5, and between() then returns it
    // without a draw.
    min = max = v->get<double>();
  } else if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number() &&
             (*v)[0].get<double>() >= 0 && (*v)[0].get<double>() <= (*v)[1].get<double>()) {
    min = (*v)[0].get<double>();
    max = (*v)[1].get<double>();
  } else {
    bad(where + key, "a number or [min, max] from 0 up");
  }
}

void SettingsReader::error(const engine::Json& obj, const char* key, const std::string& where,
                           int& code, std::string& message) const {
  const engine::Json* v = engine::member(obj, key);
  if (!v) return;
  const engine::Json* c = engine::member(*v, "code");
  const engine::Json* m = engine::member(*v, "message");
  // Both members must pass before either is written, so a code never gets paired with the message
  // of another error.
  if (c && c->is_number_integer() && m && m->is_string()) {
    code = engine::asInt(c);
    message = engine::asString(m);
  } else {
    bad(where + key, "{\"code\": integer, \"message\": text}");
  }
}

bool chance(double rate) {
  // A certain outcome uses up no random number, so moving a rate to or from 0 or 1 shifts the
  // later draws of a seeded run.
  if (rate <= 0) return false;
  if (rate >= 1) return true;
  return engine::Engine::current().random().value() < rate;
}

double between(double min, double max) {
  if (max <= min) return min;
  // For 1 to 2 seconds, a random value of 0.25 gives 1.25.
  return min + (max - min) * engine::Engine::current().random().value();
}

}  // namespace sdk

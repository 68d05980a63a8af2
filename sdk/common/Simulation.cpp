/*
 * Looks up one service's settings in a JSON file that is loaded and parsed in the constructor of
 * an engine service, not at each lookup.
 */
#include "sdk/common/Simulation.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace sdk {

namespace {
struct SimulationFile {
  explicit SimulationFile(engine::Engine& e) {
    if (auto text = e.service<engine::Resources>().loadText("sdk/simulation.json"))
      if (auto parsed = engine::parseJson(*text, "sdk/simulation.json");
          parsed && parsed->is_object())
        json = std::move(*parsed);
  }
  // Stays an empty object when the text is missing, doesn't parse or isn't an object, so lookups
  // need no special case.
  engine::Json json = engine::Json::object();
};
}  // namespace

engine::Json simulationSection(std::string_view service) {
  auto& file = engine::Engine::current().service<SimulationFile>();
  if (const engine::Json* s = engine::member(file.json, service); s && s->is_object()) return *s;
  return engine::Json::object();
}

}  // namespace sdk

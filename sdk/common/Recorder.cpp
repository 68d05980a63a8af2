/*
 * Keeps the calls made to a simulated service in memory and mirrors calls, events and notes to the
 * console and to a log shared through the engine. The in-memory list and the log are switched
 * separately, so either can be off while the other goes on.
 */
#include "sdk/common/Recorder.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "sdk/common/JsonLines.h"

namespace sdk {

namespace {

// sdk.jsonl of the engine's data folder, one per engine.
struct SdkLog {
  DataLog out{"sdk.jsonl"};
};

void logLine(const std::string& line, const engine::Json& record) {
  engine::console::verbose("[sdk] " + line);
  // Without a current engine the line still reaches the console, but no file.
  if (engine::Engine* e = engine::Engine::currentOrNull()) e->service<SdkLog>().out.append(record);
}

}  // namespace

void Recorder::record(std::string_view operation, engine::Json args) {
  std::string name = service_ + "." + std::string(operation);
  // Must come before the push below, which moves name and args away.
  if (log_) logLine(name + " " + engine::dump(args), {{"call", name}, {"args", args}});
  engine::Engine* e = engine::Engine::currentOrNull();
  if (!e || e->service<CallRecords>().keep) calls_.push_back({std::move(name), std::move(args)});
}

void logEvent(const std::string& service, const std::string& text) {
  logLine(service + " event " + text, {{"service", service}, {"event", text}});
}

void logNote(const std::string& service, const std::string& text) {
  logLine(service + ": " + text, {{"service", service}, {"note", text}});
}

std::vector<RecordedCall> Recorder::calls(std::string_view operation) const {
  std::string name = service_ + "." + std::string(operation);
  std::vector<RecordedCall> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

std::size_t Recorder::count(std::string_view operation) const {
  return calls(operation).size();
}

std::vector<std::string> Recorder::names() const {
  std::vector<std::string> out;
  // Skips the service and the dot: for "admob.loadInterstitial" the cut is at 5 + 1 = 6, leaving
  // "loadInterstitial".
  for (const auto& c : calls_) out.push_back(c.name.substr(service_.size() + 1));
  return out;
}

}  // namespace sdk

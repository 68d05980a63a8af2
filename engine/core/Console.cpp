#include "engine/core/Console.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

namespace {
const char* levelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void printLine(LogLevel level, std::string_view text) {
  std::fprintf(stderr, "[%s] %.*s\n", levelTag(level), static_cast<int>(text.size()), text.data());
}
}  // namespace

void Console::write(LogLevel level, std::string_view text) {
  if (print_ && level >= printLevel_) printLine(level, text);
  if (capture_) lines_.push_back({level, std::string(text)});
}

void Console::setPrint(bool on, LogLevel minLevel) {
  print_ = on;
  printLevel_ = minLevel;
}

int Console::count(std::string_view needle) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.text.find(needle) != std::string::npos) ++n;
  return n;
}

int Console::count(LogLevel level, std::string_view needle) const {
  int n = 0;
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(needle) != std::string::npos) ++n;
  return n;
}

namespace console {
namespace {
void route(LogLevel level, std::string_view text) {
  if (Engine* e = Engine::currentOrNull())
    e->console().write(level, text);
  else
    printLine(level, text);
}
}  // namespace
void info(std::string_view text) {
  route(LogLevel::Info, text);
}
void warning(std::string_view text) {
  route(LogLevel::Warning, text);
}
void error(std::string_view text) {
  route(LogLevel::Error, text);
}
}  // namespace console

}  // namespace engine

/*
 * Builds rich-text lines and writes them to the console at info level. The Log methods hand their
 * arguments to the matching text builder, which returns a new string and writes nothing itself.
 * The colour of the bracketed name tells the kinds apart: green for process, yellow for named,
 * orange for described.
 */
#include "game/kit/core/OrvDebugLog.h"

#include "engine/core/Console.h"

namespace game {

std::string OrvDebugLog::plain(std::string_view msg) {
  // The message is copied in unescaped, so tags inside it become part of the markup.
  return "<color=white>" + std::string(msg) + "</color>";
}

std::string OrvDebugLog::process(std::string_view logname, std::string_view msg) {
  return "[<color=green>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
         "</color>";
}

std::string OrvDebugLog::named(std::string_view logname, std::string_view msg) {
  return "[<color=yellow>" + std::string(logname) + "</color>] <color=white>" + std::string(msg) +
         "</color>";
}

std::string OrvDebugLog::described(std::string_view logname, std::string_view msg,
                                   std::string_view desc) {
  return "[<color=orange>" + std::string(logname) + "</color>] <color=yellow>" + std::string(msg) +
         " : " + std::string(desc) + "</color>";
}

void OrvDebugLog::LogDebug(std::string_view msg) {
  engine::console::info(plain(msg));
}

void OrvDebugLog::LogDebugGameProces(std::string_view logname, std::string_view msg) {
  engine::console::info(process(logname, msg));
}

void OrvDebugLog::LogDebug(std::string_view logname, std::string_view msg) {
  engine::console::info(named(logname, msg));
}

void OrvDebugLog::LogDebug(std::string_view logname, std::string_view msg, std::string_view desc) {
  engine::console::info(described(logname, msg, desc));
}

}  // namespace game

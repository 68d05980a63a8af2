#include "game/kit/core/OrvDebugLog.h"

#include <string>

#include "engine/core/Console.h"

namespace game {

void OrvDebugLog::LogDebug(std::string_view msg) {
  engine::console::info("<color=white>" + std::string(msg) + "</color>");
}

void OrvDebugLog::LogDebugGameProces(std::string_view logname, std::string_view msg) {
  engine::console::info("[<color=green>" + std::string(logname) + "</color>] <color=white>" +
                        std::string(msg) + "</color>");
}

void OrvDebugLog::LogDebug(std::string_view logname, std::string_view msg) {
  engine::console::info("[<color=yellow>" + std::string(logname) + "</color>] <color=white>" +
                        std::string(msg) + "</color>");
}

void OrvDebugLog::LogDebug(std::string_view logname, std::string_view msg, std::string_view desc) {
  engine::console::info("[<color=orange>" + std::string(logname) + "</color>] <color=yellow>" +
                        std::string(msg) + " : " + std::string(desc) + "</color>");
}

}  // namespace game

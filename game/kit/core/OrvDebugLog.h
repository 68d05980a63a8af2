#pragma once
// The kit's console formats, each written as one information line.
#include <string_view>

namespace game {

struct OrvDebugLog {
  static void LogDebug(std::string_view msg);                                      // plain
  static void LogDebugGameProces(std::string_view logname, std::string_view msg);  // process
  static void LogDebug(std::string_view logname, std::string_view msg);            // named
  static void LogDebug(std::string_view logname, std::string_view msg,
                       std::string_view desc);  // described
};

}  // namespace game

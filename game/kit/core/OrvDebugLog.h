#pragma once
// The kit's console lines, in the rich-text shapes every kit service shares.
// Each writes one info line; callers decide whether debug output is on.
#include <string>
#include <string_view>

namespace game {

class OrvDebugLog {
 public:
  // "<color=white>msg</color>"
  static void LogDebug(std::string_view msg);
  // "[<color=green>logname</color>] <color=white>msg</color>"
  static void LogDebugGameProces(std::string_view logname, std::string_view msg);
  // "[<color=yellow>logname</color>] <color=white>msg</color>"
  static void LogDebug(std::string_view logname, std::string_view msg);
  // "[<color=orange>logname</color>] <color=yellow>msg : desc</color>"
  static void LogDebug(std::string_view logname, std::string_view msg, std::string_view desc);

  // The texts of the lines above, for callers that pass them on.
  static std::string plain(std::string_view msg);
  static std::string process(std::string_view logname, std::string_view msg);
  static std::string named(std::string_view logname, std::string_view msg);
  static std::string described(std::string_view logname, std::string_view msg,
                               std::string_view desc);
};

}  // namespace game

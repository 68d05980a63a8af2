#pragma once
// The console: info, warning and error lines. Texts pass through unchanged
// (colour tags included). Tests capture lines; the program prints them.
// Verbose lines (the SDK stand-ins' records) are info lines printed only on request.
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
  bool verbose = false;
};

// How the program prints lines: "[level] text".
struct PrintOptions {
  LogLevel minLevel = LogLevel::Info;  // lower levels are not printed
  bool verbose = false;                // verbose lines printed too
  bool colour = false;                 // colour tags as terminal colours; left out when off
  std::size_t maxChars = 0;            // a longer printed line is cut, ending in "…" (0: never)
  std::FILE* out = stderr;
};

class Console {
 public:
  void write(LogLevel level, std::string_view text, bool verbose = false);
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void verbose(std::string_view text) { write(LogLevel::Info, text, true); }

  // Printing (the program); lines below `minLevel` are not printed, verbose ones are not.
  void setPrint(bool on, LogLevel minLevel = LogLevel::Info);
  void setPrint(bool on, const PrintOptions& options);
  // Capturing keeps every line in memory (tests).
  void setCapture(bool on) { capture_ = on; }
  const std::vector<LogLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // Number of captured lines containing `needle` (at `level`, or any level).
  int count(std::string_view needle) const;
  int count(LogLevel level, std::string_view needle) const;
  bool contains(std::string_view needle) const { return count(needle) > 0; }

 private:
  bool print_ = false;
  PrintOptions printOptions_;
  bool capture_ = false;
  std::vector<LogLine> lines_;
};

// A console text as a terminal shows it: rich-text colour tags (<color=green>,
// <color=#RRGGBB[AA]>, </color>) become terminal colours when `colour` is on and are left
// out when it is off; any other tag stays as written. A text of more than `maxChars`
// visible characters is cut to that many, the last one "…" (0: never cut).
std::string renderConsoleText(std::string_view text, bool colour, std::size_t maxChars = 0);

// Lines to the current engine's console; to stderr when no engine exists.
namespace console {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void verbose(std::string_view text);
}  // namespace console

}  // namespace engine

#pragma once
// The console: info, warning and error lines. Texts pass through unchanged
// (colour tags included). Tests capture lines; the program prints them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Console {
 public:
  void write(LogLevel level, std::string_view text);
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }

  // Printing to stderr (the program); lines below `minLevel` are not printed.
  void setPrint(bool on, LogLevel minLevel = LogLevel::Info);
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
  LogLevel printLevel_ = LogLevel::Info;
  bool capture_ = false;
  std::vector<LogLine> lines_;
};

// Lines to the current engine's console; to stderr when no engine exists.
namespace console {
void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
}  // namespace console

}  // namespace engine

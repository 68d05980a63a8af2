#pragma once
// One console line for a fault that would repeat every frame (a missing reference, a
// bad setting): written the first time, then not again until the fault has cleared.
//   engine::LogOnce missingTarget_;
//   if (!target) {
//     missingTarget_.error([&] { return describe() + ": target is missing"; });
//     return;
//   }
//   missingTarget_.reset();  // mended: the next time it breaks is written again
// The text is built only when the line is written.
#include <string>

#include "engine/core/Console.h"

namespace engine {

class LogOnce {
 public:
  template <class Text>
  void error(Text&& text) {
    write(LogLevel::Error, text);
  }
  template <class Text>
  void warning(Text&& text) {
    write(LogLevel::Warning, text);
  }
  void reset() { written_ = false; }
  bool written() const { return written_; }  // a line was written since the last reset

 private:
  template <class Text>
  void write(LogLevel level, Text& text) {
    if (written_) return;
    written_ = true;
    std::string line = text();
    if (level == LogLevel::Error)
      console::error(line);
    else
      console::warning(line);
  }

  bool written_ = false;
};

}  // namespace engine

#pragma once
// An output file of one JSON record per line, appended and flushed per line, so a
// killed process leaves only whole lines (at most the last one cut short).
#include <cstdio>
#include <string>

#include "engine/json/Json.h"

namespace sdk {

class JsonLines {
 public:
  JsonLines() = default;
  explicit JsonLines(std::string path) { open(std::move(path)); }
  ~JsonLines();
  JsonLines(const JsonLines&) = delete;
  JsonLines& operator=(const JsonLines&) = delete;

  bool open(std::string path);  // false (and one console line) when it cannot
  void append(const engine::Json& record);
  bool isOpen() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
};

// The output file `name` in the current engine's data folder; closed when there is none.
std::string dataFile(const std::string& name);

}  // namespace sdk

#pragma once
// An output file of one JSON record per line, appended and flushed per line, so a
// killed process leaves only whole lines (at most the last one cut short).
#include <cstdio>
#include <string>

#include "engine/json/JsonFwd.h"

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

// A JSON-lines file of the data folder, opened on first use (nothing is written
// without a data folder); each record is stamped with the engine's real time first.
class DataLog {
 public:
  explicit DataLog(std::string fileName) : fileName_(std::move(fileName)) {}
  void append(const engine::Json& record);

 private:
  std::string fileName_;
  bool opened_ = false;
  JsonLines out_;
};

}  // namespace sdk

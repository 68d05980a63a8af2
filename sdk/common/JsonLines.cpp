/*
 * Writes JSON records to append-only files, one per line. DataLog resolves its name in the
 * engine's data folder and opens the JsonLines on the first record; after that each record goes
 * straight through.
 */
#include "sdk/common/JsonLines.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/json/Json.h"

namespace sdk {

JsonLines::~JsonLines() {
  if (file_) std::fclose(file_);
}

bool JsonLines::open(std::string path) {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  path_ = std::move(path);
  if (path_.empty()) return false;
  // Append mode keeps the lines of earlier runs.
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) engine::console::error("sdk: cannot open " + path_ + " for appending");
  return file_ != nullptr;
}

void JsonLines::append(const engine::Json& record) {
  if (!file_) return;
  std::string line = engine::dump(record);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

std::string dataFile(const std::string& name) {
  engine::Engine* e = engine::Engine::currentOrNull();
  if (!e || e->options().dataDir.empty()) return {};
  return (std::filesystem::path(e->options().dataDir) / name).string();
}

void DataLog::append(const engine::Json& record) {
  if (!opened_) {
    // Set before the attempt, so a missing folder or failed open is not retried, and its error not
    // repeated, for each record.
    opened_ = true;
    if (std::string path = dataFile(fileName_); !path.empty()) out_.open(path);
  }
  if (!out_.isOpen()) return;
  engine::Json line = {{"time", engine::Engine::current().time().realTime}};
  line.update(record);
  out_.append(line);
}

}  // namespace sdk

#include "sdk/common/Recorder.h"

#include "engine/core/Console.h"

namespace sdk {

void Recorder::record(std::string_view operation, engine::Json args) {
  std::string name = service_ + "." + std::string(operation);
  if (log_) engine::console::info("[sdk] " + name + " " + engine::dump(args));
  calls_.push_back({std::move(name), std::move(args)});
}

std::vector<RecordedCall> Recorder::calls(std::string_view operation) const {
  std::string name = service_ + "." + std::string(operation);
  std::vector<RecordedCall> out;
  for (const auto& c : calls_)
    if (c.name == name) out.push_back(c);
  return out;
}

std::size_t Recorder::count(std::string_view operation) const {
  return calls(operation).size();
}

std::vector<std::string> Recorder::names() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) out.push_back(c.name.substr(service_.size() + 1));
  return out;
}

}  // namespace sdk

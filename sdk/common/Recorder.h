#pragma once
// The record of every call a stand-in receives, in order, with its arguments.
// Each call, each event a stand-in delivers and each of its notes is also one verbose
// console line ("[sdk] ...", printed by the program only with --verbose) and one JSON line
// of sdk.jsonl in the data folder, so a person can follow a run.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace sdk {

// Whether the stand-ins of an engine (engine.service<CallRecords>()) keep the record of
// their calls, which tests read; the program keeps none, so that a long run does not grow
// by it. The console lines and sdk.jsonl are written either way.
struct CallRecords {
  bool keep = true;
};

struct RecordedCall {
  std::string name;   // "<service>.<operation>", e.g. "admob.loadInterstitial"
  engine::Json args;  // an object; member order as passed
};

class Recorder {
 public:
  explicit Recorder(std::string service) : service_(std::move(service)) {}

  void record(std::string_view operation, engine::Json args = engine::Json::object());
  const std::vector<RecordedCall>& calls() const { return calls_; }
  std::vector<RecordedCall> calls(std::string_view operation) const;  // of one operation
  std::size_t count(std::string_view operation) const;
  std::vector<std::string> names() const;  // operations in call order
  void clear() { calls_.clear(); }
  void setLogging(bool on) { log_ = on; }

 private:
  std::string service_;
  std::vector<RecordedCall> calls_;
  bool log_ = true;
};

// A stand-in's event delivered ("[sdk] admob event ...") and a note of its own ("[sdk] ump: ...").
void logEvent(const std::string& service, const std::string& text);
void logNote(const std::string& service, const std::string& text);

}  // namespace sdk

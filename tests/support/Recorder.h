/*
 * Turns the engine's callbacks into "label:call" lines in a log that several recorders can share,
 * so a test can check the order of calls across components. The log is held by shared pointer and
 * outlives the component, which keeps its "destroy" line readable afterwards.
 */
#pragma once
// A component that records the life-cycle calls it receives, in order, into a shared log.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::testing {

using CallLog = std::shared_ptr<std::vector<std::string>>;
inline CallLog makeLog() {
  return std::make_shared<std::vector<std::string>>();
}

class Recorder : public Component {
  ENGINE_TYPE_METHODS(Recorder, Component)

 public:
  Recorder(CallLog log, std::string label) : log_(std::move(log)), label_(std::move(label)) {}
  void awake() override { put("awake"); }
  void onEnable() override { put("enable"); }
  void start() override { put("start"); }
  void update() override {
    if (logUpdates) put("update");
  }
  void fixedUpdate() override {
    if (logUpdates) put("fixed");
  }
  void lateUpdate() override {
    if (logUpdates) put("late");
  }
  void onDisable() override { put("disable"); }
  void onDestroy() override { put("destroy"); }
  void onApplicationPause(bool p) override { put(p ? "pause" : "resume"); }
  void onApplicationQuit() override { put("quit"); }
  void ping() { put("ping"); }
  void pingWith(int n) { put("ping" + std::to_string(n)); }

  // Off by default, so per-frame calls don't bury the life-cycle lines; it can be switched at any
  // time.
  bool logUpdates = false;

 private:
  void put(const std::string& what) { log_->push_back(label_ + ":" + what); }
  CallLog log_;
  std::string label_;
};

// Registers the two methods under their names; pingWith(3) on a recorder labelled "a" logs
// "a:ping3".
inline void Recorder::declareMethods(MethodTable& t) {
  t.add("ping", &Recorder::ping);
  t.add("pingWith", &Recorder::pingWith);
}

}  // namespace engine::testing

#pragma once
// The one scheduler: sequence waits and calls scheduled by name. Timed waits sit
// in ordered queues, so a frame costs what is due, not what is waiting.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Engine;
class Component;
class SequenceRun;

struct WaitEntry;
struct InvokeEntry;

class Scheduler {
 public:
  explicit Scheduler(Engine& engine) : engine_(engine) {}
  ~Scheduler();

  // Calls by name on game time (Component::invoke): one ordered insert or erase each.
  // `repeat` < 0 runs once; 0 repeats once a frame.
  std::shared_ptr<InvokeEntry> addInvoke(Component& target, std::string name, double delay,
                                         double repeat);
  void cancel(InvokeEntry& entry);  // no-op once it ran or was cancelled
  std::size_t pendingInvokes() const { return invokes_.size(); }

  // Sequence waits (the awaiters of Sequence.h); `kind` is a WaitAwaiter::Kind. Timed
  // waits are an ordered insert; frame, condition and physics waits are checked every
  // frame (or step) until they resume.
  std::shared_ptr<WaitEntry> addWait(int kind, double seconds, std::coroutine_handle<> h,
                                     SequenceRun* run, std::function<bool()> condition);
  void cancel(WaitEntry& entry);     // no-op once it resumed or was cancelled
  std::size_t pendingWaits() const;  // scans the frame, physics and end-of-frame lists

  // Frame loop (FrameLoop.h).
  void resumeWaits();         // step 5: frames, game and real seconds, conditions
  void runInvokes();          // step 5, after the waits
  void resumePhysicsWaits();  // step 2, after each physics step
  void resumeEndOfFrame();    // step 9
  void notePhysicsStep() { ++physicsSteps_; }

 private:
  using Key = std::pair<double, std::uint64_t>;
  void resumeAll(std::vector<std::shared_ptr<WaitEntry>>& due);

  Engine& engine_;
  std::uint64_t nextId_ = 0;
  std::int64_t physicsSteps_ = 0;
  std::map<Key, std::shared_ptr<WaitEntry>> gameWaits_;
  std::map<Key, std::shared_ptr<WaitEntry>> realWaits_;
  std::vector<std::shared_ptr<WaitEntry>> frameWaits_;  // frames and conditions
  std::vector<std::shared_ptr<WaitEntry>> physicsWaits_;
  std::vector<std::shared_ptr<WaitEntry>> endOfFrameWaits_;
  std::map<Key, std::shared_ptr<InvokeEntry>> invokes_;
};

// What the scheduler keeps per wait and per call; the awaiters and components hold them
// to cancel.
struct WaitEntry {
  int kind = 0;
  std::uint64_t id = 0;
  double due = 0;
  std::int64_t frame = 0;        // frame it was registered in
  std::int64_t physicsStep = 0;  // physics step count when registered
  std::coroutine_handle<> handle;
  SequenceRun* run = nullptr;
  std::function<bool()> condition;
  bool pending = true;
};

struct InvokeEntry {
  std::uint64_t id = 0;
  double due = 0;
  double repeat = -1;  // < 0: once
  std::int64_t frame = 0;
  Ref<Component> target;
  std::string name;
  bool pending = true;
};

}  // namespace engine

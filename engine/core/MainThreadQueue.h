#pragma once
// Work posted back to the main thread (`engine.mainThread()`): finished requests, SDK
// answers. It runs at step 1 (FrameLoop.h), after the network pump and the reachability
// probe, in the order it became due; never inside the call that posted it.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;
  // Runs at the queue's next run: this frame's step 1 when posted before it (by the
  // network pump or the probe), else the next frame's. What a task posts while it
  // runs waits for the next frame.
  void post(Task task) { postAfter(0, std::move(task)); }
  // The same, at the first run whose real time is >= the last run's + `realSeconds`.
  void postAfter(double realSeconds, Task task);
  std::size_t pending() const { return tasks_.size(); }  // tasks not run yet

  // Frame loop (step 1): runs the tasks that are due; those they post wait for a later frame.
  void run(double realNow);

 private:
  struct Key {
    double due;
    std::uint64_t order;
    bool operator<(const Key& o) const { return due != o.due ? due < o.due : order < o.order; }
  };
  std::map<Key, Task> tasks_;
  std::uint64_t order_ = 0;
  double now_ = 0;
};

}  // namespace engine

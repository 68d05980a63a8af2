#pragma once
// Work posted back to the main thread: runs at step 1 of a later frame, never
// inside the call that posted it, in the order it became due.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {

class MainThreadQueue {
 public:
  using Task = std::function<void()>;
  // Runs at step 1 of the next frame.
  void post(Task task) { postAfter(0, std::move(task)); }
  // Runs at step 1 of the first later frame whose real time is >= now + seconds.
  void postAfter(double realSeconds, Task task);
  std::size_t pending() const { return tasks_.size(); }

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

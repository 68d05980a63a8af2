#include "engine/core/MainThreadQueue.h"

#include <vector>

#include "engine/core/Guard.h"

namespace engine {

void MainThreadQueue::postAfter(double realSeconds, Task task) {
  double due = now_ + (realSeconds > 0 ? realSeconds : 0);
  tasks_.emplace(Key{due, ++order_}, std::move(task));
}

void MainThreadQueue::run(double realNow) {
  now_ = realNow;
  // Take what is due first: tasks posted while these run wait for a later frame.
  std::vector<Task> due;
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.due <= realNow + 1e-9;
       it = tasks_.erase(it))
    due.push_back(std::move(it->second));
  for (auto& task : due)
    if (task) guarded(nullptr, task);
}

}  // namespace engine

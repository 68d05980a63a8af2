#pragma once
// The asynchronous answer of a Firebase call. Shared between the caller and the
// service that completes it; copies refer to the same task. Sequences co_await it.
//
// A task ends once: completed (with a result), faulted (code and message) or cancelled.
// The services complete their tasks from the main-thread queue, never inside the call
// that made them, so continuations always run on the main thread in a later frame.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace sdk::firebase {

struct TaskError {
  int code = 0;  // 0 while the task has not faulted
  std::string message;
};

template <class T = void>
class TaskSource;

template <class T = void>
class Task {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  using Continuation = std::function<void(const Task&)>;

  Task() = default;  // an empty task: never done, continuations never run

  bool isDone() const { return state_ && state_->status != Status::Pending; }  // ended in any way
  bool isCompletedSuccessfully() const { return state_ && state_->status == Status::Completed; }
  bool isFaulted() const { return state_ && state_->status == Status::Faulted; }
  bool isCanceled() const { return state_ && state_->status == Status::Canceled; }
  // The result once completed; until then, and after a fault or cancel, the fall-back
  // value the service gave the task.
  const Value& result() const { return state_ ? state_->value : empty(); }
  const TaskError& error() const { return state_ ? state_->error : noError(); }  // faulted only

  // Runs `c` on the main thread once the task has ended: when it ends, or at step 1 of
  // the next frame when it has ended already. Never inside this call.
  void continueWithOnMainThread(Continuation c) const;

 private:
  friend class TaskSource<T>;
  enum class Status { Pending, Completed, Faulted, Canceled };
  struct State {
    Status status = Status::Pending;
    Value value{};
    TaskError error;
    std::vector<Continuation> continuations;
  };
  explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
  static const Value& empty() {
    static const Value v{};
    return v;
  }
  static const TaskError& noError() {
    static const TaskError e;
    return e;
  }

  std::shared_ptr<State> state_;
};

// The completing side, kept by the service. Ending a task twice does nothing.
template <class T>
class TaskSource {
 public:
  using Value = typename Task<T>::Value;
  explicit TaskSource(Value fallback = {}) : state_(std::make_shared<State>()) {
    state_->value = std::move(fallback);
  }
  Task<T> task() const { return Task<T>(state_); }

  void setResult(Value value = {}) {
    if (!pending()) return;
    state_->value = std::move(value);
    finish(Status::Completed);
  }
  void setFault(int code, std::string message) {
    if (!pending()) return;
    state_->error = {code, std::move(message)};
    finish(Status::Faulted);
  }
  void setCanceled() {
    if (pending()) finish(Status::Canceled);
  }

 private:
  using State = typename Task<T>::State;
  using Status = typename Task<T>::Status;
  bool pending() const { return state_->status == Status::Pending; }
  void finish(Status status) {
    state_->status = status;
    auto continuations = std::move(state_->continuations);
    state_->continuations.clear();
    Task<T> done(state_);
    for (auto& c : continuations) engine::guarded(nullptr, [&] { c(done); });
  }

  std::shared_ptr<State> state_;
};

template <class T>
void Task<T>::continueWithOnMainThread(Continuation c) const {
  if (!state_ || !c) return;
  if (!isDone()) {
    state_->continuations.push_back(std::move(c));
    return;
  }
  engine::Engine::current().mainThread().post([task = *this, c = std::move(c)] { c(task); });
}

}  // namespace sdk::firebase

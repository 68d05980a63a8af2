#pragma once
// Sequences: C++20 coroutines started on a component, which owns them.
//
//   co_await seconds(t)        game time; t <= 0 resumes on the next frame, never this one
//   co_await realSeconds(t)    unscaled time
//   co_await nextFrame()       the next frame's resume step
//   co_await physicsStep()     after the next physics step (stalls at time scale 0)
//   co_await endOfFrame()      the end of this frame
//   co_await until(pred)       passes at once when already true, else polled once a frame
//   co_await otherSequence     runs it inline until it ends
//   co_await handle            waits for a started sequence to end
//   co_await x                 anything with isDone() (or ->isDone()): polled once a frame
// A wait counted in frames or time never resumes in the frame it was registered in;
// physicsStep() counts steps (registered in a fixed update, it resumes after that
// step) and endOfFrame() means this frame's end. What is due at one instant resumes
// first in, first out, whatever its kind (calls by name come after, FrameLoop.h).
// Stopping a sequence destroys its coroutine frame: nothing after the wait runs.
// An exception escaping a sequence (a missing reference), or thrown by an until()
// condition, ends it with one error line; a parent awaiting it does not resume.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Component;
class SequenceRun;
struct WaitEntry;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { destroy(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }

  struct Awaiter;  // co_await of a nested sequence

 private:
  void destroy() {
    if (h_) std::exchange(h_, {}).destroy();
  }
  Handle h_;
};

// The awaiters: each registers one wait and cancels it when destroyed first.
struct WaitAwaiter {
  enum class Kind { GameTime, RealTime, Frame, Physics, EndOfFrame, Condition };
  Kind kind;
  double seconds = 0;
  std::function<bool()> condition;
  std::shared_ptr<WaitEntry> entry;

  WaitAwaiter(Kind k, double s = 0, std::function<bool()> c = {})
      : kind(k), seconds(s), condition(std::move(c)) {}
  WaitAwaiter(WaitAwaiter&& o) noexcept = default;
  ~WaitAwaiter();
  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(std::coroutine_handle<Sequence::promise_type> h);
  void await_resume() {}
};

WaitAwaiter seconds(double t);
WaitAwaiter realSeconds(double t);
WaitAwaiter nextFrame();
WaitAwaiter physicsStep();
WaitAwaiter endOfFrame();
WaitAwaiter until(std::function<bool()> predicate);

// Refers to a started sequence; ended once it finished or was stopped.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}
  bool ended() const;
  bool isDone() const { return ended(); }
  std::shared_ptr<SequenceRun> run() const { return run_.lock(); }

 private:
  std::weak_ptr<SequenceRun> run_;
};

template <class T>
concept HasIsDone = requires(const T& t) {
  { t.isDone() } -> std::convertible_to<bool>;
};
template <class T>
concept PointsToIsDone = requires(const T& t) {
  { t->isDone() } -> std::convertible_to<bool>;
};
template <class T>
concept IsAwaiter = requires(T& t) {
  { t.await_ready() } -> std::convertible_to<bool>;
};

// Waits, polled once a frame, until the held object reports done. It keeps the
// object (a request, a task) alive for as long as it waits.
template <class T>
struct PollAwaiter : WaitAwaiter {
  explicit PollAwaiter(T v)
      : WaitAwaiter(Kind::Condition), value(std::make_shared<T>(std::move(v))) {
    condition = [p = value.get()] {
      if constexpr (HasIsDone<T>)
        return static_cast<bool>(p->isDone());
      else
        return !*p || static_cast<bool>((*p)->isDone());
    };
  }
  std::shared_ptr<T> value;
};

struct Sequence::promise_type {
  SequenceRun* run = nullptr;
  std::coroutine_handle<> continuation;

  Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct Final {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };
  Final final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  template <class A>
  decltype(auto) await_transform(A&& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, Sequence>)
      return Sequence::Awaiter{std::move(a)};
    else if constexpr (IsAwaiter<D>)
      return std::forward<A>(a);
    else if constexpr (HasIsDone<D> || PointsToIsDone<D>)
      return PollAwaiter<D>(std::forward<A>(a));
    else
      static_assert(sizeof(D) == 0, "cannot wait on this in a sequence");
  }
};

struct Sequence::Awaiter {
  Sequence child;
  bool await_ready() const { return child.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) {
    auto& p = child.h_.promise();
    p.continuation = parent;
    p.run = parent.promise().run;
    return child.h_;
  }
  void await_resume() {}
};

// One started sequence: the root coroutine and its owner.
class SequenceRun {
 public:
  SequenceRun(Sequence root, Component* owner);
  ~SequenceRun();

  bool ended() const { return ended_; }
  Component* owner() const { return owner_; }
  bool running() const { return running_; }
  std::coroutine_handle<> rootHandle() const { return root_.handle(); }

  // Resumes `h` (the innermost coroutine of this run); ends the run when the
  // root finished, failed, or was stopped while it ran.
  void resume(std::coroutine_handle<> h);
  // Stops at once, or after the current step when it is running now.
  void stop();
  void fail() { failed_ = true; }
  bool failed() const { return failed_; }

 private:
  void end();
  Sequence root_;
  Component* owner_;
  bool running_ = false;
  bool stopRequested_ = false;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace engine

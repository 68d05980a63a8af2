/*
 * Drives started coroutines and the waits they suspend on. A wait registers its coroutine and its
 * run with the scheduler, and SequenceRun::resume() steps a coroutine until control comes back.
 * Nested sequences share the run of their root: a finished child passes control straight to its
 * parent, while a failure or a stop leads to end(), which destroys the frames and tells the owner.
 */
#include "engine/core/Sequence.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Scheduler.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::Final::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // After a failure the parent must not continue; the no-op handle returns control to
  // SequenceRun::resume(), which then sees failed_ and ends the run.
  if (p.continuation && !(p.run && p.run->failed())) return p.continuation;
  return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    // Rethrows the exception in flight so its type can be examined; one not derived from
    // std::exception keeps the default text.
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  console::error(describeForLog(run ? run->owner() : nullptr) + ": sequence ended: " + what);
  if (run) run->fail();
}

SequenceRun::SequenceRun(Sequence root, Component* owner) : root_(std::move(root)), owner_(owner) {
  root_.handle().promise().run = this;
}

SequenceRun::~SequenceRun() = default;

void SequenceRun::resume(std::coroutine_handle<> h) {
  if (ended_) return;
  // While this is set, stop() just leaves a request, because destroying a coroutine frame that is
  // executing is undefined.
  running_ = true;
  h.resume();
  running_ = false;
  if (failed_ || stopRequested_ || root_.done()) end();
}

void SequenceRun::stop() {
  if (ended_) return;
  if (running_) {
    stopRequested_ = true;
    return;
  }
  end();
}

void SequenceRun::end() {
  // Set first, so a stop() or resume() reached from a destructor inside the frames returns at
  // once.
  ended_ = true;
  // Destroying the frames cancels their waits; the owner then lets go of this run.
  root_ = Sequence();
  if (owner_) owner_->finishSequence(this);
}

bool SequenceHandle::ended() const {
  auto r = run_.lock();
  return !r || r->ended();
}

WaitAwaiter::~WaitAwaiter() {
  if (entry && entry->pending)
    if (Engine* e = Engine::currentOrNull()) e->scheduler().cancel(*entry);
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) {
  entry = Engine::current().scheduler().addWait(static_cast<int>(kind), seconds, h, h.promise().run,
                                                condition);
}

WaitAwaiter seconds(double t) {
  return t <= 0 ? WaitAwaiter(WaitAwaiter::Kind::Frame)
                : WaitAwaiter(WaitAwaiter::Kind::GameTime, t);
}
WaitAwaiter realSeconds(double t) {
  return t <= 0 ? WaitAwaiter(WaitAwaiter::Kind::Frame)
                : WaitAwaiter(WaitAwaiter::Kind::RealTime, t);
}
WaitAwaiter nextFrame() {
  return WaitAwaiter(WaitAwaiter::Kind::Frame);
}
WaitAwaiter physicsStep() {
  return WaitAwaiter(WaitAwaiter::Kind::Physics);
}
WaitAwaiter endOfFrame() {
  return WaitAwaiter(WaitAwaiter::Kind::EndOfFrame);
}
WaitAwaiter until(std::function<bool()> predicate) {
  return WaitAwaiter(WaitAwaiter::Kind::Condition, 0, std::move(predicate));
}

}  // namespace engine

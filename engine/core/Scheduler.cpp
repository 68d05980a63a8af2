/*
 * Keeps suspended sequences and calls by name until they are due, then resumes or calls them.
 * Timed entries sit in maps keyed by due time and id, the others in plain lists. Each pass first
 * moves the due entries out of their container and only then runs them, since running one may
 * register or cancel others. The `pending` flag, shared with whoever holds the entry, tells
 * whether it may still run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Sequence.h"

namespace engine {

namespace {
using Kind = WaitAwaiter::Kind;
constexpr double kEpsilon = 1e-9;  // accumulated frame deltas may fall short by rounding

Kind kindOf(const WaitEntry& e) {
  return static_cast<Kind>(e.kind);
}

// Moves what is due at `now` from an ordered queue to `due`, but for what was registered
// in `frame` itself: that waits for a later frame.
template <class Queue, class Entry>
void takeDue(Queue& queue, double now, std::int64_t frame,
             std::vector<std::shared_ptr<Entry>>& due) {
  // Ten deltas of 0.1 add up to just under 1.0, so a wait due at 1.0 would slip a frame without
  // the epsilon. An entry from this frame is stepped over, not a reason to stop: later keys may
  // still be due, and a wait of 0 seconds resumes next frame.
  for (auto it = queue.begin(); it != queue.end() && it->first.first <= now + kEpsilon;) {
    if (it->second->frame < frame) {
      due.push_back(it->second);
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace

Scheduler::~Scheduler() = default;

std::shared_ptr<WaitEntry> Scheduler::addWait(int kind, double seconds, std::coroutine_handle<> h,
                                              SequenceRun* run, std::function<bool()> condition) {
  auto e = std::make_shared<WaitEntry>();
  e->kind = kind;
  // Ids rise with registration across waits and calls. They keep keys unique when due times are
  // equal and give resumeWaits() its order.
  e->id = ++nextId_;
  e->frame = engine_.time().frameCount;
  e->physicsStep = physicsSteps_;
  e->handle = h;
  e->run = run;
  e->condition = std::move(condition);
  switch (static_cast<Kind>(kind)) {
    case Kind::GameTime:
      e->due = engine_.time().gameTime + seconds;
      gameWaits_.emplace(Key{e->due, e->id}, e);
      break;
    case Kind::RealTime:
      e->due = engine_.time().realTime + seconds;
      realWaits_.emplace(Key{e->due, e->id}, e);
      break;
    case Kind::Frame:
    case Kind::Condition:
      frameWaits_.push_back(e);
      break;
    case Kind::Physics:
      physicsWaits_.push_back(e);
      break;
    case Kind::EndOfFrame:
      endOfFrameWaits_.push_back(e);
      break;
  }
  return e;
}

// `due` and `id` must still be those the entry was queued under, as they form the key to erase.
// For an entry already taken out to run, the erase finds nothing and the cleared flag alone stops
// it.
void Scheduler::cancel(WaitEntry& e) {
  if (!e.pending) return;
  e.pending = false;
  if (kindOf(e) == Kind::GameTime) gameWaits_.erase(Key{e.due, e.id});
  if (kindOf(e) == Kind::RealTime) realWaits_.erase(Key{e.due, e.id});
  // Entries in the lists are dropped at their next scan.
}

std::size_t Scheduler::pendingWaits() const {
  auto live = [](const std::vector<std::shared_ptr<WaitEntry>>& v) {
    return static_cast<std::size_t>(
        std::count_if(v.begin(), v.end(), [](auto& e) { return e->pending; }));
  };
  // The maps need no scan, because cancelling erases from them at once, while cancelled list
  // entries linger with `pending` false.
  return gameWaits_.size() + realWaits_.size() + live(frameWaits_) + live(physicsWaits_) +
         live(endOfFrameWaits_);
}

void Scheduler::resumeAll(std::vector<std::shared_ptr<WaitEntry>>& due) {
  for (auto& e : due) {
    if (!e->pending) continue;  // stopped by an earlier one
    // Cleared before resuming, so that a cancel of this entry from inside the sequence does
    // nothing.
    e->pending = false;
    e->run->resume(e->handle);
  }
}

void Scheduler::resumeWaits() {
  const auto frame = engine_.time().frameCount;
  std::vector<std::shared_ptr<WaitEntry>> due;
  std::vector<std::shared_ptr<WaitEntry>> failed;

  std::vector<std::shared_ptr<WaitEntry>> keep;
  keep.reserve(frameWaits_.size());
  for (auto& e : frameWaits_) {
    if (!e->pending) continue;
    // Registered this frame: stays for the next one, and a condition is not even evaluated yet.
    if (e->frame >= frame) {
      keep.push_back(e);
      continue;
    }
    if (kindOf(*e) == Kind::Condition) {
      bool ready = false;
      bool ok = guarded(e->run ? e->run->owner() : nullptr, [&] { ready = e->condition(); });
      if (!ok) {
        failed.push_back(e);
        continue;
      }
      if (!ready) {
        keep.push_back(e);
        continue;
      }
    }
    due.push_back(e);
  }
  // Must come before resumeAll(): a resumed sequence may push its next frame wait, which this
  // assignment would otherwise discard.
  frameWaits_ = std::move(keep);

  takeDue(gameWaits_, engine_.time().gameTime, frame, due);
  takeDue(realWaits_, engine_.time().realTime, frame, due);

  // Merges the three sources into registration order: a frame wait with id 7 resumes before a
  // timed one with id 9, whatever their due times.
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a->id < b->id; });
  resumeAll(due);
  // A condition that threw ends its sequence (the error line is written).
  for (auto& e : failed)
    if (e->pending) {
      e->pending = false;
      e->run->fail();
      e->run->stop();
    }
}

void Scheduler::resumePhysicsWaits() {
  std::vector<std::shared_ptr<WaitEntry>> due, keep;
  for (auto& e : physicsWaits_) {
    // Needs notePhysicsStep() to have counted the step: a wait registered at count 5 resumes once
    // the count is 6, and one added while resuming there waits for 7.
    if (!e->pending) continue;
    (e->physicsStep < physicsSteps_ ? due : keep).push_back(e);
  }
  physicsWaits_ = std::move(keep);
  resumeAll(due);
}

void Scheduler::resumeEndOfFrame() {
  // Taking the whole list first means a wait registered during the resumes lands in the emptied
  // member and runs at the next call, not in this loop.
  auto due = std::move(endOfFrameWaits_);
  endOfFrameWaits_.clear();
  resumeAll(due);
}

std::shared_ptr<InvokeEntry> Scheduler::addInvoke(Component& target, std::string name, double delay,
                                                  double repeat) {
  auto e = std::make_shared<InvokeEntry>();
  e->id = ++nextId_;
  // A negative delay counts as 0; even then the call comes in a later frame, as takeDue() skips
  // entries of the current one.
  e->due = engine_.time().gameTime + std::max(0.0, delay);
  e->repeat = repeat;
  e->frame = engine_.time().frameCount;
  e->target = Ref<Component>(&target);
  e->name = std::move(name);
  invokes_.emplace(Key{e->due, e->id}, e);
  return e;
}

void Scheduler::cancel(InvokeEntry& e) {
  if (!e.pending) return;
  e.pending = false;
  invokes_.erase(Key{e.due, e.id});
}

void Scheduler::runInvokes() {
  const auto frame = engine_.time().frameCount;
  const double now = engine_.time().gameTime;
  std::vector<std::shared_ptr<InvokeEntry>> due;
  takeDue(invokes_, now, frame, due);
  for (auto& e : due) {
    if (!e->pending) continue;
    Component* c = e->target.get();
    if (!c) {
      e->pending = false;
      continue;
    }
    // Queued again before the call, so the method can cancel its own repeat. The next time builds
    // on the old due time, not on `now`, so the rhythm does not drift: due 1.0, repeat 0.1 and now
    // 1.35 give 1.1, and missed calls are caught up one per frame.
    if (e->repeat >= 0) {
      // Repeats keep their place in the order; a rate of 0 repeats once a frame.
      e->due = e->repeat > 0 ? e->due + e->repeat : now;
      e->frame = frame;
      invokes_.emplace(Key{e->due, e->id}, e);
    } else {
      e->pending = false;
    }
    c->callMethod(e->name);
  }
}

}  // namespace engine

/*
 * Implements what components share: the enabled flag, sequences, and operations called by name,
 * now or later. The component keeps shared pointers to its sequence runs and scheduled calls; the
 * scheduler times the calls and the SceneManager handles enabling. A scheduled entry counts only
 * while its `pending` flag is set, so ended ones may stay listed for a while.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"

namespace engine {

std::string describeForLog(const Component* c) {
  return c ? c->describe() : std::string("engine");
}

Component::Component() = default;

Component::~Component() {
  // Teardown and destroys stop these first; this covers components never attached.
  for (auto& e : invokes_)
    if (e->pending) e->pending = false;
  sequences_.clear();
}

const MethodTable& Component::methodTable() {
  static const MethodTable table;
  return table;
}

Transform& Component::transform() const {
  return object_->transform();
}

std::string Component::describe() const {
  return (object_ ? object_->name() : std::string("?")) + " (" + std::string(typeName()) + ")";
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before the component is attached only the flag changes, with no scene to tell.
  if (object_) Engine::current().scenes().setEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy();
}

SequenceHandle Component::startSequence(Sequence sequence) {
  if (!sequence.valid()) return {};
  Engine& e = Engine::current();
  if (e.scenes().tearingDown() || destroyed_) return {};
  // Only the object's activity is checked, not `enabled_`: a disabled component on an active
  // object can still start a sequence.
  if (!object_ || !object_->activeInHierarchy()) {
    console::error("Sequence couldn't be started because the game object '" +
                   (object_ ? object_->name() : std::string("?")) + "' is inactive");
    return {};
  }
  auto run = std::make_shared<SequenceRun>(std::move(sequence), this);
  // Listed before the first resume, because the body runs at once and may end or stop sequences
  // before resume returns; finishSequence must find it by then.
  sequences_.push_back(run);
  SequenceHandle handle{run};
  auto h = run->rootHandle();
  run->resume(h);
  return handle;
}

void Component::stopSequence(const SequenceHandle& handle) {
  if (auto run = handle.run()) run->stop();
}

void Component::stopAllSequences() {
  // Works on a copy: stopping a run may take it out of `sequences_`, which would break a loop over
  // the member, and the copy keeps each run alive meanwhile.
  auto runs = sequences_;
  for (auto& r : runs) r->stop();
}

void Component::finishSequence(SequenceRun* run) {
  auto it =
      std::find_if(sequences_.begin(), sequences_.end(), [&](auto& p) { return p.get() == run; });
  // Erasing may release the last reference to the run, so a caller that goes on using it must hold
  // its own.
  if (it != sequences_.end()) sequences_.erase(it);
}

bool Component::callMethod(std::string_view name, const MethodArg& arg) {
  const MethodTable::Method* m = methods().find(name);
  if (!m) {
    console::error(describe() + ": no operation named '" + std::string(name) + "'");
    return false;
  }
  if (!m->accepts(arg)) {
    console::error(describe() + ": operation '" + std::string(name) + "' takes " +
                   describeArgument(m->argument) + ", not " + describeArgument(arg.index()));
    return false;
  }
  return guarded(this, [&] { m->fn(*this, arg); });
}

void Component::invoke(std::string_view name, float delay) {
  // The negative rate marks a call that does not repeat.
  invokeRepeating(name, delay, -1.0f);
}

void Component::invokeRepeating(std::string_view name, float delay, float rate) {
  // An unknown name is refused now, so the error shows up at the faulty call and not after the
  // delay.
  if (!methods().find(name)) {
    console::error(describe() + ": no operation named '" + std::string(name) + "' to invoke");
    return;
  }
  Engine& e = Engine::current();
  if (e.scenes().tearingDown() || destroyed_) return;
  // Ended and cancelled entries are cleared out here, which keeps the list from growing with every
  // call scheduled.
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](auto& p) { return !p->pending; }),
      invokes_.end());
  invokes_.push_back(e.scheduler().addInvoke(*this, std::string(name), delay, rate));
}

void Component::cancelInvoke() {
  // The list is taken out first, so `invokes_` is already empty while the entries are being
  // cancelled.
  auto list = std::move(invokes_);
  invokes_.clear();
  if (Engine* e = Engine::currentOrNull())
    for (auto& p : list)
      if (p->pending) e->scheduler().cancel(*p);
}

void Component::cancelInvoke(std::string_view name) {
  Engine* e = Engine::currentOrNull();
  // Cancelled entries stay in the list until the next invokeRepeating prunes it; isInvoking skips
  // them by their flag.
  for (auto& p : invokes_)
    if (p->pending && p->name == name && e) e->scheduler().cancel(*p);
}

bool Component::isInvoking() const {
  return std::any_of(invokes_.begin(), invokes_.end(), [](auto& p) { return p->pending; });
}

bool Component::isInvoking(std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](auto& p) { return p->pending && p->name == name; });
}

}  // namespace engine

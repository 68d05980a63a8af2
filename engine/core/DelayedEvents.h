#pragma once
// Firing an event list later. The wait is a sequence of the component that holds the list,
// so it ends with that component's sequences (stop, disable, deactivation, destroy), and the
// list is read when it fires, not when the wait starts.
#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Sequence.h"

namespace engine {

namespace detail {
Sequence invokeAfter(const EventList<>& list, float seconds);
}  // namespace detail

// Invokes `owner.*list` `seconds` of game time from now (0 or less: the next frame).
template <class Owner, class Holder>
requires std::derived_from<Owner, Holder> && std::derived_from<Owner, Component> SequenceHandle
invokeAfter(Owner& owner, EventList<> Holder::*list, float seconds) {
  return owner.startSequence(detail::invokeAfter(owner.*list, seconds));
}

}  // namespace engine

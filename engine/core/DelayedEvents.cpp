#include "engine/core/DelayedEvents.h"

namespace engine::detail {

// The list is a field of the sequence's owner, so it outlives the wait.
Sequence invokeAfter(const EventList<>& list, float seconds) {
  co_await engine::seconds(seconds);
  list.invoke();
}

}  // namespace engine::detail

#include "engine/ui/EventTrigger.h"

namespace engine {

void EventTrigger::add(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  Entry entry;
  entry.eventID = type;
  entry.callback.add(std::move(fn));
  triggers.push_back(std::move(entry));
}

void EventTrigger::execute(EventTriggerType type, PointerEventData& e) {
  // A call may add entries (the list may move): copy each list before invoking it.
  for (std::size_t i = 0, n = triggers.size(); i < n && i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    EventList<PointerEventData&> callback = triggers[i].callback;
    callback.invoke(e);
  }
}

}  // namespace engine

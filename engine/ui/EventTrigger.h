#pragma once
// EventTrigger: pointer events to lists of calls, by event type. Like any handler it
// takes every kind of pointer event for its object (handlers above it get none),
// whether or not it has an entry for that kind. Entries may be added at run time;
// one added while an event is being delivered fires from the next event on.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
  ENGINE_TYPE(EventTrigger, Component)

 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    EventList<PointerEventData&> callback;
  };

  std::vector<Entry> triggers;  // in the order they fire

  // Appends an entry that runs `fn`.
  void add(EventTriggerType type, std::function<void(PointerEventData&)> fn);

  void onPointerEnter(PointerEventData& e) override { execute(EventTriggerType::PointerEnter, e); }
  void onPointerExit(PointerEventData& e) override { execute(EventTriggerType::PointerExit, e); }
  void onPointerDown(PointerEventData& e) override { execute(EventTriggerType::PointerDown, e); }
  void onPointerUp(PointerEventData& e) override { execute(EventTriggerType::PointerUp, e); }
  void onPointerClick(PointerEventData& e) override { execute(EventTriggerType::PointerClick, e); }
  void onBeginDrag(PointerEventData& e) override { execute(EventTriggerType::BeginDrag, e); }
  void onDrag(PointerEventData& e) override { execute(EventTriggerType::Drag, e); }
  void onEndDrag(PointerEventData& e) override { execute(EventTriggerType::EndDrag, e); }

 private:
  void execute(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine

/*
 * Turns activation into delayed effects: a scale written to a transform, a completion event, or
 * lists of events passed to the hub. The first two wait on the component itself, while the third
 * hands every delay to UIController and keeps no timer.
 */
#include "game/components/InvokeEventByTime.h"

#include "engine/core/Console.h"
#include "engine/core/DelayedEvents.h"
#include "game/shell/UIController.h"

namespace game {

void FlipEventByTime::declareMethods(engine::MethodTable& t) {
  t.add("onFlip", &FlipEventByTime::onFlip);
}

void FlipEventByTime::onEnable() {
  if (isRunOnActive) onFlip(timeDelay);
}

void FlipEventByTime::onFlip(float time) {
  // An earlier wait is not cancelled, so overlapping calls each write the scale when their own
  // time is up.
  startSequence(flip(time));
}

engine::Sequence FlipEventByTime::flip(float time) {
  co_await engine::seconds(time);
  // Tested after the wait, because the target may be destroyed while the sequence sleeps.
  if (!target) {
    engine::console::error(describe() + ": target is missing; nothing flips");
    co_return;
  }
  target->localScale = localScaleValue;
}

void InvokeEventByTime::declareMethods(engine::MethodTable& t) {
  t.add("finish", &InvokeEventByTime::finish);
}

void InvokeEventByTime::onEnable() {
  onStart.invoke();
  finish(timeDelay);
}

void InvokeEventByTime::finish(float time) {
  engine::invokeAfter(*this, &InvokeEventByTime::onComplete, time);
}

void CallEventDelayTime::declareMethods(engine::MethodTable& t) {
  t.add("runEvent", &CallEventDelayTime::runEvent);
}

void CallEventDelayTime::onEnable() {
  if (isRunWhileActive) runEvent();
}

void CallEventDelayTime::runEvent() {
  UIController* hub = UIController::instance->get();
  if (!hub) {
    engine::console::error(describe() + ": no UIController to schedule the events on");
    return;
  }
  // Delays do not add up: records with 1 and 3 seconds fire 1 and 3 seconds after this call.
  for (const EventData& record : eventDatas)
    for (const auto& event : record.eventFuncs) hub->delayInvoke(event, record.timeDelay);
}

}  // namespace game

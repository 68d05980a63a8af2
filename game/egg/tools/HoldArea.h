#pragma once
// What the press-and-hold openers share: the hold area's two entries, animator cross-fades
// and restarting a remembered sequence.
#include <string_view>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "game/egg/EggActions.h"

namespace game::egg {

// Appends pointer-down and pointer-exit entries that call the tool's two handlers; a touch
// that lifts leaves the area too, so there is no pointer-up entry.
template <class Tool>
void addHoldEntries(Tool& tool) {
  if (!tool.eventTrigger) return;
  engine::Ref<Tool> self(&tool);
  tool.eventTrigger->add(engine::EventTriggerType::PointerDown,
                         [self](engine::PointerEventData& e) {
                           if (self) self->OnPointerDownDelegate(e);
                         });
  tool.eventTrigger->add(engine::EventTriggerType::PointerExit,
                         [self](engine::PointerEventData& e) {
                           if (self) self->OnPointerExitDelegate(e);
                         });
}

inline void crossFade(const engine::Ref<engine::Animator>& a, std::string_view state,
                      float transition) {
  if (a) a->crossFade(state, transition);
}

inline void enable(const engine::Ref<engine::Animator>& a, bool on) {
  if (a) a->setEnabled(on);
}

// Stops the remembered sequence, if any, and forgets it.
inline void stop(engine::Component& owner, engine::SequenceHandle& handle) {
  owner.stopSequence(handle);
  handle = {};
}

// An armed opener's hints and effects (idle on, hold off, open off when it is one object)
// and its hold area shown.
template <class Tool>
void showArmed(Tool& t) {
  show(t.textHint, true);
  show(t.handHintHold, true);
  show(t.effectIdle, true);
  show(t.effectHold, false);
  if constexpr (std::is_same_v<decltype(t.effectOpen), engine::Ref<engine::SceneObject>>)
    show(t.effectOpen, false);
  showOwner(t.eventTrigger, true);
}

// A release while armed: the hold stops, its sound and effect go, the egg idles again.
template <class Tool>
void releaseHold(Tool& t, float transition) {
  stop(t, t.holdSequence);
  soundOff(t.eggSoundHold);
  show(t.effectHold, false);
  crossFade(t.animatorEgg, "Idle", transition);
}

}  // namespace game::egg

#pragma once
// What the press-and-hold openers share: the hold area's two entries, arming, the hold
// itself, the start of the opening, the shell-drop ending, animator cross-fades and restarting
// a remembered sequence.
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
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

// The scale an opener rests at before it is armed.
template <class Tool>
void restScale(Tool& t) {
  if (t.scaleTransform) t.scaleTransform->localScale = t.staticScaleValue;
}

// Arms an opener that grows to its idle scale: the egg idles, hints and hold area show.
template <class Tool>
void armGrowing(Tool& t, float growSeconds) {
  if (t.scaleTransform)
    engine::tween::scaleTo(t.scaleTransform->gameObject(), t.idleScaleValue,
                           settings(growSeconds, engine::Ease::Linear));
  t.isActiveHold = true;
  enable(t.animatorEgg, true);
  crossFade(t.animatorEgg, "Idle", 0);
  showArmed(t);
}

// What a hold plays on: the egg's animator, its hold effect and hints, its hold sound.
struct HoldParts {
  engine::Ref<engine::Animator> animatorEgg;
  engine::Ref<engine::SceneObject> effectHold;
  engine::Ref<engine::SceneObject> textHint;
  engine::Ref<engine::SceneObject> handHintHold;
  StaticVar::keySound eggSoundHold{};
  float timeHold = 0;
};

template <class Tool>
HoldParts holdParts(const Tool& t) {
  return {t.animatorEgg, t.effectHold, t.textHint, t.handHintHold, t.eggSoundHold, t.timeHold};
}

// A hold held for timeHold: a buzz, the hold sound, effect and animation, the hints go at
// half time, then `done` (the tool starts its opening).
engine::Sequence holdThenOpen(HoldParts parts, int vibrateMs, float transition,
                              std::function<void()> done);

// Whether a finished hold opens the egg: armed, and someone listens for the opening.
template <class Tool>
bool canOpen(const Tool& t) {
  return t.doneActionEvent.isSet() && t.isActiveHold;
}

// The opening's first steps: the hold area goes, the opener disarms, the open sound plays
// and the idle effect goes.
template <class Tool>
void beginOpen(Tool& t) {
  showOwner(t.eventTrigger, false);
  t.isActiveHold = false;
  sound(t.eggSoundOpen);
  show(t.effectIdle, false);
}

// A shell-drop opening's end: the outer shell drops away by `by` over `seconds` and the next
// shell shows; `done` runs `doneAfter` seconds later and the dropped shell hides `offAfter`
// seconds after that.
struct ShellDrop {
  engine::Vector3 by;
  float seconds = 0;
  float doneAfter = 0;
  float offAfter = 0;
};

engine::Sequence dropShellThenDone(engine::Ref<engine::Transform> shell,
                                   engine::Ref<engine::Transform> next, ShellDrop drop,
                                   std::function<void()> done);

// The same for a layered theme: its first layer's shell drops, its second's shows.
template <class Theme>
engine::Sequence dropShellThenDone(const engine::Ref<Theme>& theme, ShellDrop drop,
                                   std::function<void()> done) {
  if (!theme) return dropShellThenDone(nullptr, nullptr, drop, std::move(done));
  return dropShellThenDone(theme->eggStep_1, theme->eggStep_2, drop, std::move(done));
}

}  // namespace game::egg

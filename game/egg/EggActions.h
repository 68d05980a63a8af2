#pragma once
// What egg opening asks of the scene and the hub, each safe on an unset reference: shows
// and hides, sounds and vibration through the user-interface hub, and the tweens the
// themes and tools use to turn, lift and drop their stages.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/persistence/StaticVar.h"

namespace game::egg {

void show(const engine::Ref<engine::SceneObject>& o, bool on);
void show(const engine::Ref<engine::Transform>& t, bool on);
bool shown(const engine::Ref<engine::SceneObject>& o);  // active in the hierarchy
// Shows or hides after `delay` game seconds (the hub's delayed show-or-hide).
void showLater(const engine::Ref<engine::SceneObject>& o, float delay, bool on);
void sound(StaticVar::keySound key);          // once, not looped
void soundWhileOff(StaticVar::keySound key);  // unless it is already playing
void soundOff(StaticVar::keySound key);
void vibrate(int milliseconds);

engine::TweenSettings settings(float time, engine::EaseCurve ease, float delay = 0,
                               engine::Space space = engine::Space::World);
// Turns by `degrees` about one axis (world or local space).
void turnBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 degrees, float time,
            engine::EaseCurve ease, float delay = 0, engine::Space space = engine::Space::World);
// Moves by a world offset from where it is now.
void moveBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 offset, float time,
            engine::EaseCurve ease);
void scaleTo(const engine::Ref<engine::SceneObject>& o, float scale, float time,
             engine::EaseCurve ease);
// Tweens to local Euler angles + `degrees`, the angles applied as world ones.
void turnEulerBy(const engine::Ref<engine::SceneObject>& o, engine::Vector3 degrees, float time,
                 engine::EaseCurve ease);


// Plays a state on an animator whose object is shown; a hidden one has nothing to show.
void play(const engine::Ref<engine::Animator>& a, std::string_view state);

// Shows or hides the object a component sits on.
template <class C>
void showOwner(const engine::Ref<C>& c, bool on) {
  if (c) c->gameObject().setActive(on);
}

// An object's reference from a transform's.
inline engine::Ref<engine::SceneObject> objectOf(const engine::Ref<engine::Transform>& t) {
  return engine::Ref<engine::SceneObject>(t ? &t->gameObject() : nullptr);
}

}  // namespace game::egg

#pragma once
// What collection play asks of the level shell, the user-interface hub and the ad bridge,
// each behind a check of the object it reaches: a missing shell or bridge is one console
// line, and the pass goes on (an interstitial's continuation still runs, the scene counts
// as touchable).
#include <string>
#include <utility>

#include "engine/core/EnumInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ease.h"
#include "game/monetisation/ParameterEvent.h"
#include "game/persistence/StaticVar.h"

namespace game::play {

// Shows or hides the object (a transform's object); nothing for an unset or gone one.
void setActive(const engine::Ref<engine::SceneObject>& o, bool on);
void setActive(const engine::Ref<engine::Transform>& t, bool on);
// A sound through the user-interface hub, once, not looped; nothing without the hub.
void sound(StaticVar::keySound key);

// The level shell lets the player touch the scene (no popup, panel or overlay up).
bool touchable();
// Moves and turns the in-game camera to `target` over `time` after `delay`.
void moveCamera(const engine::Ref<engine::Transform>& target, float time, float delay = 0,
                engine::Ease ease = engine::Ease::OutSine);
void clearLevel();
// The bridge's interstitial at `placement`; `onClosed` runs when its flow closes.
void interstitial(const std::string& placement, engine::Callback<> onClosed);
// The bridge's rewarded video; `onRewarded` runs only on a reward.
void rewarded(const std::string& placement, engine::Callback<> onRewarded);
void showBanner();

// An analytics parameter named by an enumeration member.
template <class Key, class Value>
ParameterEvent param(Key key, Value value) {
  return ParameterEvent(std::string(engine::enumName(key)), std::move(value));
}

}  // namespace game::play

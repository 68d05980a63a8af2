#pragma once
// The scene's user-interface service hub that all game code goes through.
#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/PerEngine.h"
#include "game/persistence/StaticVar.h"

namespace game {

class UIController : public engine::Component {
  ENGINE_TYPE(UIController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<UIController>> instance;

  // Sound and delays
  // Plays the effect through the scene's sound controller; without one nothing plays.
  void onSound(StaticVar::keySound i, bool isLoop);
  // Invokes the event once, `seconds` of game time later (0: the next frame). The wait
  // belongs to the hub, so it outlives the caller.
  void delayInvoke(engine::EventList<> event, float seconds);

  // Hooks
  void awake() override;
};

}  // namespace game

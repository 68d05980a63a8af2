#pragma once
// The scene's user-interface service hub that all game code goes through.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/PerEngine.h"
#include "game/persistence/StaticVar.h"
#include "game/scene/MoneyPosScript.h"

namespace game {

class UIController : public engine::Component {
  ENGINE_TYPE(UIController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<UIController>> instance;

  // Fields
  std::vector<engine::Ref<MoneyPosScript>> moneyPosScripts;  // registered counters, in order

  // Currency labels: the plain number up to 4 characters, else the short count text
  void setCash();       // the stored "Cash" into every counter's coin label
  void setHintCount();  // the stored "HintCount" into every counter's hint label

  // Sound and delays
  // Plays the effect through the scene's sound controller; without one nothing plays.
  void onSound(StaticVar::keySound i, bool isLoop);
  // Invokes the event once, `seconds` of game time later (0: the next frame). The wait
  // belongs to the hub, so it outlives the caller.
  void delayInvoke(engine::EventList<> event, float seconds);

  // Hooks
  void awake() override;

 private:
  void writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor, std::string_view key);
};

}  // namespace game

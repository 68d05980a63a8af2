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
  ENGINE_TYPE_METHODS(UIController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<UIController>> instance;

  // Fields
  engine::Ref<engine::SceneObject> notRaycast;  // short input blocker after a button press
  float matchWidthOrHeight = 1;                 // canvas scaler match: 0 width, 1 height
  std::vector<engine::Ref<MoneyPosScript>> moneyPosScripts;  // registered counters, in order

  // A counter registers once; a repeat registration is ignored. A new one refreshes both
  // labels of every counter.
  void addMoneyPosScript(MoneyPosScript* counter);

  // Currency labels: the plain number up to 4 characters, else the short count text
  void setCash();       // the stored "Cash" into every counter's coin label
  void setHintCount();  // the stored "HintCount" into every counter's hint label

  // Sound and delays
  // Plays the effect through the scene's sound controller; without one nothing plays.
  void onSound(StaticVar::keySound i, bool isLoop);
  // Invokes the event once, `seconds` of game time later (0: the next frame). The wait
  // belongs to the hub, so it outlives the caller.
  void delayInvoke(engine::EventList<> event, float seconds);
  // After `delay` game seconds, sets the object's own active flag when it still exists and
  // differs; the short form shows it after 0.25 s.
  void delaySetActive(engine::SceneObject* target, float delay, bool active);
  void delaySetActive(engine::SceneObject* target) { delaySetActive(target, 0.25f, true); }

  // Button feedback
  void buttonMusic();  // 35 ms vibration, the click sound, the short blocker; never fails
  void vibrate() { onVibrate(35); }
  void onVibrate(int milliseconds);  // through the sound controller's switch, else directly
  void setNotRaycast();              // shows the short blocker for 0.05 s unless it is up
  void setActiveNotRaycast(bool on);

  // Hooks
  void awake() override;

 private:
  void writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor, std::string_view key);
};

}  // namespace game

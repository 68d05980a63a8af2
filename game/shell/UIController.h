#pragma once
// The scene's user-interface service hub that all game code goes through: currency labels,
// delays, input blockers, the sound forwarders and settings toggles, and the motion and popup
// effects.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "game/persistence/StaticVar.h"
#include "game/scene/MoneyPosScript.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class UIController : public engine::Component {
  ENGINE_TYPE_METHODS(UIController, engine::Component)

 public:
  using Done = engine::Callback<>;  // a completion event, invoked once

  static inline engine::PerEngine<engine::Ref<UIController>> instance;

  // Fields
  engine::Ease easeTypeOff = engine::Ease::OutQuint;  // close animations; reset when it starts
  engine::Ref<engine::SceneObject> whiteFade;         // optional
  engine::Ref<engine::SceneObject> notRaycast;        // short input blocker after a button press
  engine::Ref<engine::Transform> settingPanel;        // optional; its second child holds the rows
  float matchWidthOrHeight = 1;                       // canvas scaler match: 0 width, 1 height
  std::vector<engine::Ref<MoneyPosScript>> moneyPosScripts;  // registered counters, in order
  engine::SequenceHandle activeJump1;                        // the one running jump
  float JumpProgress1 = 0;

  // A counter registers once; a repeat registration is ignored. A new one refreshes both
  // labels of every counter.
  void addMoneyPosScript(MoneyPosScript* counter);

  // Currency labels: the plain number up to 4 characters, else the short count text
  void setCash();       // the stored "Cash" into every counter's coin label
  void setHintCount();  // the stored "HintCount" into every counter's hint label

  // Delays
  // Invokes the event once, `seconds` of game time later (0: the next frame). The wait
  // belongs to the hub, so it outlives the caller.
  void delayInvoke(engine::EventList<> event, float seconds);
  // After `delay` game seconds, sets the object's own active flag when it still exists and
  // differs; the short form shows it after 0.25 s.
  void delaySetActive(engine::SceneObject* target, float delay, bool active);
  void delaySetActive(engine::SceneObject* target) { delaySetActive(target, 0.25f, true); }
  void pause(bool isPause);  // time scale 0, or 1 again

  // Sound forwarders: nothing without the scene's sound controller. Music and offSound act
  // only while the time scale is above 0.01.
  void onSound(StaticVar::keySound i, bool isLoop);
  void onSoundWhileOff(StaticVar::keySound i);
  void offSound(StaticVar::keySound i);
  void stopSound(StaticVar::keySound i);  // whatever the time scale
  void onMusic(StaticVar::keyMusic i);
  void offMusic(StaticVar::keyMusic i);
  void soundOpenPopup() { onSound(StaticVar::keySound::sfx_Open_Popup, false); }
  void soundClosePopup() { onSound(StaticVar::keySound::sfx_Close_Popup, false); }

  // Settings toggles (the settings panel's switches): nothing without a sound controller.
  void setSound();
  void setMusic();
  void setVibration();

  // Button feedback
  void buttonMusic();  // 35 ms vibration, the click sound, the short blocker; never fails
  void vibrate() { onVibrate(35); }
  void onVibrate(int milliseconds);  // through the sound controller's switch, else directly
  void setNotRaycast();              // shows the short blocker for 0.05 s unless it is up
  void setActiveNotRaycast(bool on);

  // Motion. Progress advances once per physics step; a time of 0, below 0 or not finite
  // lands the object at once after the delay.
  // Arc to a point: "Y" bends up the world y axis, "X" sideways; any other type lands at once.
  // Unless `keep`, the object is destroyed at the end; `hide` hides it after the event.
  void CurveMove(engine::SceneObject* object, engine::Vector3 destination, float maxOffset,
                 float time, std::string type, Done done, float delay, bool keep, bool rotate,
                 bool hide);
  // Arc to a transform that may move meanwhile; ends early when it is gone.
  void CurveMove(engine::SceneObject* object, engine::Transform* destination, float maxOffset,
                 float time, std::string type, Done done, float delay, bool keep, bool rotate,
                 bool hide);
  engine::Sequence CurveMoveSequence(engine::SceneObject* object, engine::Vector3 destination,
                                     float maxOffset, float time, std::string type, Done done,
                                     float delay, bool keep, bool rotate, bool hide);
  engine::Sequence CurveMoveSequence(engine::SceneObject* object, engine::Transform* destination,
                                     float maxOffset, float time, std::string type, Done done,
                                     float delay, bool keep, bool rotate, bool hide);
  // Straight throw with a swell in scale; the object is destroyed at the end.
  void Throw(engine::SceneObject* object, engine::Vector3 destination, float maxOffset, float time,
             Done done);
  // Single-slot jump: a new one stops the running one where it is. Type 0 arcs vertically and
  // turns the object along its path, any other type sideways.
  void Jump1(engine::SceneObject* object, engine::Vector3 destination, float maxOffset, float time,
             int type, Done done, float delay, bool keep);

  // Shares of `value` over `count` objects, adding up to `value`.
  static std::vector<std::int32_t> caculatorEffectCount(std::int32_t count, std::int32_t value);

  // Open animations (from a start scale to 1, ease-out-back) and close animations (to an end
  // scale with easeTypeOff; the object stays active).
  void popupScale(engine::SceneObject* object, engine::Vector2 scale, float time);
  void popupScale(engine::SceneObject* object, engine::Vector2 scale) {
    popupScale(object, scale, 0.5f);
  }
  void popupScale(engine::SceneObject* object) { popupScale(object, {0, 0}, 0.5f); }
  void popupScalePause(engine::SceneObject* object) { popupScale(object); }
  void popupScaleHorizontal(engine::SceneObject* object) { popupScale(object, {1, 0}, 0.5f); }
  void popupScaleVertical(engine::SceneObject* object, float time) {
    popupScale(object, {0, 1}, time);
  }
  void popupScaleVertical(engine::SceneObject* object) { popupScaleVertical(object, 0.5f); }
  void popupScaleOff(engine::SceneObject* object, engine::Vector2 scale, float time);
  void popupScaleOff(engine::SceneObject* object, engine::Vector2 scale) {
    popupScaleOff(object, scale, 0.4f);
  }
  void popupScaleOff(engine::SceneObject* object) { popupScaleOff(object, {0, 0}, 0.4f); }
  void popupScaleHorizontalOff(engine::SceneObject* object) { popupScaleOff(object, {1, 0}); }
  void popupScaleVerticalOff(engine::SceneObject* object) { popupScaleOff(object, {0, 1}); }

  // Position shakes with ease-in-out-bounce; the rotation forms shake the position too.
  void ShakePosition(engine::SceneObject* object, engine::Vector2 amount, float time, float delay);
  void ShakePosition(engine::SceneObject* object, engine::Vector2 amount, float time) {
    ShakePosition(object, amount, time, 0);
  }
  void ShakePosition(engine::SceneObject* object, engine::Vector2 amount) {
    ShakePosition(object, amount, 0.2f, 0);
  }
  void ShakePosition(engine::SceneObject* object) { ShakePosition(object, {0.2f, 0}, 0.2f, 0); }
  void ShakeRotation(engine::SceneObject* object, engine::Vector2 amount, float time) {
    ShakePosition(object, amount, time, 0);
  }
  void ShakeRotation(engine::SceneObject* object, engine::Vector2 amount) {
    ShakePosition(object, amount);
  }
  void ShakeRotation(engine::SceneObject* object) { ShakePosition(object); }
  void shakeCamera(engine::Vector2 amount, float time, float delay);  // the main camera

  void activeWhiteFade();                      // shows whiteFade
  void fly(engine::SceneObject* object);       // 300 units right of the hub, 0.5 to 1 s
  void setScroll0f(engine::Scrollbar* bar);    // value 0
  void setScroll1f(engine::Scrollbar* bar);    // value 1
  void setScroll0_5f(engine::Scrollbar* bar);  // value 0.5
  void setScroll0_25f(engine::Scrollbar* bar);
  void setScroll0_75f(engine::Scrollbar* bar);
  void setColorText(engine::Text* label);  // alpha 0, the colour kept
  // Every step calls the hub's operation `methodName` with the value.
  void valueTweenTo(engine::Ease ease, float from, float to, float time, float delay,
                    std::string methodName);

  // Count-up label: shows start, then start + k * step for k below count, waiting
  // `stepDelay` after each, then finish. A count of 0 or less shows finish at once.
  engine::Sequence delayCountNumber(float stepDelay, engine::Text* label, std::int32_t start,
                                    std::int32_t finish, std::int32_t count,
                                    engine::EventList<> endEvent, engine::EventList<> stepEvent);

  // Pooled objects fly from `start` to `target`, each paying its share on arrival (type 0:
  // coins). With an effect holder the effect's live particles give the objects' spread.
  // Coins still in flight when the hub goes (destroyed, paused, quit) are credited then.
  void objectFlyToTarget(engine::Transform* effect, float delay, engine::Transform* start,
                         engine::Transform* pool, engine::Transform* target, float timeFly,
                         std::int32_t value, int type, float firstWait);
  void objectFlyToTargetCanvas(engine::Transform* effect, float delay, engine::Transform* start,
                               engine::Transform* pool, engine::Transform* target, float timeFly,
                               std::int32_t value, int type, float firstWait);
  void objectFlyToTargetDone(std::int32_t share, int type, engine::SceneObject* object);
  void dropFlights();  // forgets the coins in flight (the save is being wiped)

  // Hooks
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationPause(bool isPaused) override;
  void onApplicationQuit() override;

 private:
  struct Flight;
  void writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor, std::string_view key);
  engine::Sequence flyToTarget(engine::Ref<engine::Transform> effect, float delay,
                               engine::Ref<engine::Transform> start,
                               engine::Ref<engine::Transform> pool,
                               engine::Ref<engine::Transform> target, float timeFly,
                               std::int32_t value, int type, float firstWait, bool canvas);
  void launch(engine::SceneObject& object, engine::Vector3 to, float time, float delay,
              std::int32_t share, int type);
  void creditFlights();
  void credit(std::int32_t share);  // coins into the balance and the earn event, no sound

  std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace game

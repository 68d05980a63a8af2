#pragma once
// The scene's user-interface service hub that all game code goes through. Its calls are
// grouped by concern below, each group in the source file it names: core (hooks, currency
// labels, delays, links), sound and feedback, camera fit and scene loads, notices and earn
// popups, arc motion, popups and effects, coin flights.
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
#include "game/components/MoneyPosScript.h"
#include "game/persistence/StaticVar.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class RatePanel;

class UIController : public engine::Component {
  ENGINE_TYPE_METHODS(UIController, engine::Component)

 public:
  using Done = engine::Callback<>;  // a completion event, invoked once

  static inline engine::PerEngine<engine::Ref<UIController>> instance;

  // One entry of the pack earn popup: type 0 coins, 1 the second currency, 2 an item.
  struct EarnPackItem {
    int type = 0;
    std::int32_t count = 0;
    std::string itemId;
  };
  // A screen at least 15 : 9 high is tall and matches the width (0), else the height (1).
  struct CameraFit {
    bool tall;
    float size;   // orthographic size
    float match;  // canvas scaler match
  };
  // What a coin flight still owes; see oweFlight.
  enum class FlightPays { Nothing, Coins, Hints };
  struct Flight {
    std::int32_t share = 0;
    FlightPays pays = FlightPays::Nothing;
    std::string source;                    // the coins' earn source
    bool earned = false;                   // the earn event went out: a late credit sends none
    engine::Ref<engine::Component> owner;  // who started it; empty: the hub
    engine::Ref<engine::SceneObject> object;
  };

  // Fields
  engine::Ref<engine::SceneObject> noticationTextPanel;
  engine::Ref<engine::Text> noticationText;
  engine::Ease easeTypeOff = engine::Ease::OutQuint;  // close animations; reset when it starts
  engine::Ref<engine::SceneObject> whiteFade;         // optional
  engine::Ref<engine::SceneObject> notRaycast;        // short input blocker after a button press
  engine::Ref<engine::SceneObject> notRaycastItem;    // full-screen input blocker
  engine::Ref<engine::Transform> settingPanel;        // optional; its second child holds the rows
  engine::Ref<RatePanel> ratePanel;                   // the rate prompt
  // Earn popups: the first child holds the rows (coins, second currency, item), resp. slots.
  engine::Ref<engine::Transform> popupEarn;
  engine::Ref<engine::Transform> popupEarnPack;
  // Optional; its second child holds the bar's fill image and the percentage text.
  engine::Ref<engine::Transform> loadingScenePanel;
  engine::Ref<engine::Text> FPSText;                      // optional
  std::vector<engine::Ref<engine::Canvas>> canvas;        // their scalers follow the camera fit
  std::vector<engine::Ref<engine::Camera>> camerasOrtho;  // sized by the camera fit
  engine::Ref<engine::SceneObject> noInternetNoticationObject;
  engine::Ref<engine::SceneObject> adsNotReadyNoticationObject;
  float sizeOrthographic = 9.6f;  // the last camera fit's orthographic size
  float matchWidthOrHeight = 1;   // canvas scaler match: 0 width, 1 height
  std::vector<engine::Ref<MoneyPosScript>> moneyPosScripts;  // registered counters, in order
  engine::SequenceHandle activeJump1;                        // the one running jump
  float JumpProgress1 = 0;

  // Currency labels (UIController.cpp): the plain number up to 4 characters, else the short
  // count text.
  void addMoneyPosScript(MoneyPosScript* counter);  // once; refreshes every label
  void setCash();       // the stored "Cash" into every counter's coin label
  void setHintCount();  // the stored "HintCount" into every counter's hint label
  void checkFPS();      // the persistent root's frame-rate readout on
  // Delays on game time; the waits belong to the hub, so they outlive the caller.
  void delayInvoke(engine::EventList<> event, float seconds);  // once; 0: the next frame
  // Sets the object's own flag when it still exists and differs; short form: shown at 0.25 s.
  void delaySetActive(engine::SceneObject* target, float delay, bool active);
  void delaySetActive(engine::SceneObject* target) { delaySetActive(target, 0.25f, true); }
  void pause(bool isPause);  // time scale 0, or 1 again
  // Links
  void openUrl(const std::string& link);  // trimmed; one console line
  std::string getUrlStore();              // the store page of this app
  void rateGame() { openUrl(getUrlStore()); }
  void openTerm();
  void openPolicy();

  // Sound and feedback (UIControllerSound.cpp)
  // Nothing without the scene's sound controller; music and offSound only while the time
  // scale is above 0.01.
  void onSound(StaticVar::keySound i, bool isLoop);
  void onSoundWhileOff(StaticVar::keySound i);
  void offSound(StaticVar::keySound i);
  void stopSound(StaticVar::keySound i);  // whatever the time scale
  void onMusic(StaticVar::keyMusic i);
  void offMusic(StaticVar::keyMusic i);
  void soundOpenPopup() { onSound(StaticVar::keySound::sfx_Open_Popup, false); }
  void soundClosePopup() { onSound(StaticVar::keySound::sfx_Close_Popup, false); }
  // The settings panel's switches: each flip sends its event with the new state.
  void setSound();
  void setMusic();
  void setVibration();
  void buttonMusic();  // 35 ms vibration, the click sound, the short blocker; never fails
  void vibrate() { onVibrate(35); }
  void onVibrate(int milliseconds);  // through the sound controller's switch, else directly
  void setNotRaycast();              // shows the short blocker for 0.05 s unless it is up
  void setActiveNotRaycast(bool on);

  // Camera fit and scene loads (UIControllerScenes.cpp)
  static CameraFit fitScreen(float size);
  // The main camera, camerasOrtho and `cameras` get the fit's size; true for a tall screen.
  bool setOrthographicSize(float size, const std::vector<engine::Ref<engine::Camera>>& cameras);
  // Only while a gameplay hub exists: a horizontal field of view as the vertical one for the
  // screen's aspect, resp. the vertical one as given.
  void setupCamPer(engine::Camera* camera, float fovHorizontal);
  void setupCamPerVertical(engine::Camera* camera, float fov);
  // 1 reloads "Gameplay", 0 loads "LoadingScene" (behind the loading panel when there is
  // one), anything else nothing.
  void reset(int i);
  void reset(const std::string& sceneName);  // asynchronous, without the panel
  // Progress over 0.9 as a percentage, to the nearest (ties even), at most 100.
  static int loadScenePercent(float progress);
  // The panel-backed load: percentage and fill once per physics step, never over 100 %.
  engine::Sequence loadScene(std::string sceneName, engine::Ref<engine::Transform> panel,
                             engine::Ref<engine::Text> percent, engine::Ref<engine::Image> fill);

  // Notices and earn popups (UIControllerNotices.cpp)
  void setNoticationText(const std::string& text);  // into the notice, which is shown
  void setNoticationText(const std::string& text, float seconds);  // hidden again after
  void setNoInternetNoti();   // shown; shown again (its appearance restarts) when up
  void setAdsNotReadyNoti();  // the same for the ad-not-ready notice
  void setNotiAds();          // ad-not-ready with a network, else no-internet
  void setActiveNotRaycastItem(bool on);
  // Rows of 0 stay hidden; the item icon is "Sprites/Item/<id>" (an id leaving that folder
  // loads nothing, the old icon stays).
  void setPopupEarn(std::int32_t gold, std::int32_t gear, const std::string& itemId,
                    std::int32_t itemCount);
  void setPopupEarnPack(const std::vector<EarnPackItem>& items);  // entries past the slots: none

  // Arc motion (UIControllerMotion.cpp)
  // Progress advances once per physics step; a time of 0, below 0 or not finite lands the
  // object at once after the delay.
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
  // Single slot: a new jump stops the running one where it is. Type 0 arcs vertically and
  // turns the object along its path, any other type sideways.
  void Jump1(engine::SceneObject* object, engine::Vector3 destination, float maxOffset, float time,
             int type, Done done, float delay, bool keep);

  // Popups, shakes and small effects (UIControllerEffects.cpp)
  // Open: from a start scale to 1, ease-out-back. Close: to an end scale with easeTypeOff;
  // the object stays active.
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
  void activeWhiteFade();                                             // shows whiteFade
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
  // Count-up label: start, then start + k * step for k below count, waiting `stepDelay`
  // after each, then finish. A count of 0 or less shows finish at once.
  engine::Sequence delayCountNumber(float stepDelay, engine::Text* label, std::int32_t start,
                                    std::int32_t finish, std::int32_t count,
                                    engine::EventList<> endEvent, engine::EventList<> stepEvent);

  // Coin flights (UIControllerFlights.cpp)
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
  // Shares of `value` over `count` objects, adding up to `value`.
  static std::vector<std::int32_t> caculatorEffectCount(std::int32_t count, std::int32_t value);
  // The one record of what flights still owe. A share is owed from its flight's start until
  // it lands (settleFlight) or a teardown credits it: the hub's own (destroyed, paused,
  // quit) credits every share, an owner's (creditFlights(owner)) the shares it started.
  std::shared_ptr<Flight> oweFlight(Flight flight);
  // Takes the share off the record: true when it was still owed (the caller pays it).
  bool settleFlight(const std::shared_ptr<Flight>& flight);
  bool payFlight(const std::shared_ptr<Flight>& flight);  // settles, then credits when owed
  void creditFlights(const engine::Component* owner);     // the shares that owner started

  // Hooks (UIController.cpp)
  void awake() override;
  void start() override;
  void update() override;     // developer keys: D wipes the save and reloads, R reloads
  void onDestroy() override;  // credits the flights
  void onApplicationPause(bool isPaused) override;  // pausing credits the flights
  void onApplicationQuit() override;                // credits the flights

 private:
  void writeLabels(engine::Ref<engine::Transform> MoneyPosScript::*anchor, std::string_view key);
  engine::Sequence flyToTarget(engine::Ref<engine::Transform> effect, float delay,
                               engine::Ref<engine::Transform> start,
                               engine::Ref<engine::Transform> pool,
                               engine::Ref<engine::Transform> target, float timeFly,
                               std::int32_t value, int type, float firstWait, bool canvas);
  // One coin's flight; `pays` false: paid already, it only shows.
  void launch(engine::SceneObject& object, engine::Vector3 to, float time, float delay,
              std::int32_t share, int type, bool pays);
  void creditFlights();
  void credit(const Flight& flight);  // into the balance, the earn event unless sent; no sound

  std::vector<std::shared_ptr<Flight>> flights_;
};

}  // namespace game

#pragma once
// The level shell of the gameplay scene: its cameras and the holding places that play puts
// its objects in, camera moves, the pointer in world space, clearing a level, the
// may-interact test, and the win and lose screens.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/core/LevelTrackingResult.h"

namespace game {

class NativeAdPanel;
class RatePanel;
class UIController;

class CoreGameplay_Controller : public engine::Component {
  ENGINE_TYPE_METHODS(CoreGameplay_Controller, engine::Component)

 public:
  static constexpr float kFitSize = 0.6f;
  static constexpr float kTallFovHorizontal = 32.64f;
  static constexpr float kWideFovVertical = 55.0f;

  // The first shell to wake; a later one stays passive.
  static inline engine::PerEngine<engine::Ref<CoreGameplay_Controller>> instance;

  // Fields
  int levelCurrent = 0;                         // the level in play, from 0
  engine::Ref<engine::Transform> characterPos;  // the hero being built and its parts
  engine::Ref<engine::Transform> draftPos;      // loose objects of the level, until cleared
  engine::Ref<engine::Camera> cameraIngame;     // perspective
  engine::Ref<engine::Transform> cameraIngameTransform;
  engine::Ref<engine::Camera> cameraUI;
  engine::Ref<engine::Transform> winPanel;
  engine::Ref<engine::Transform> losePanel;
  bool isShowWin = false;                          // once set, stays set
  bool isShowLose = false;                         // once set, stays set
  engine::Ref<engine::SceneObject> screenshotPos;  // holder of the win screen's picture
  engine::Ref<engine::RectTransform> screenshotRectTransform;
  engine::Ref<engine::Image> screenshotImage;
  float widthScreenshotImage = 700;  // user-interface units
  engine::Ref<engine::Sprite> screenshotSprite;
  engine::Ref<engine::Texture2D> textureScreenShot;
  engine::Ref<NativeAdPanel> nativeAd_PopupWin;   // optional
  engine::Ref<NativeAdPanel> nativeAd_PopupLose;  // optional
  engine::Ref<NativeAdPanel> nativeAd_Menu;       // optional

  bool IsShowWin() const { return isShowWin; }
  void IsShowWin(bool on) { isShowWin = on; }

  // Operations
  // The hub's fit at 0.6 over both cameras, then the in-game camera's field of view: a
  // horizontal 32.64 degrees on a tall screen, else a vertical 55.
  static void fitCameras(UIController& hub, const engine::Ref<engine::Camera>& ui,
                         const engine::Ref<engine::Camera>& ingame);
  // Two independent tweens of `object` towards the target, read once now.
  void changeCameraPos(engine::SceneObject* object, engine::Transform* target, float timeChange,
                       float timeDelay, engine::Ease easeType, bool isMove, bool isRotate);
  engine::Vector2 getMousePos() const;  // the pointer through cameraUI
  // False while the kit's loading overlay, the settings, notice, coin offer or shop panel
  // shows.
  bool checkAvailableInteractObject() const;
  void clearLevel();             // the sticker-done button hidden; both holding places emptied
  void startPlay(float, int) {}  // a level needs no start of its own
  void resetCameraStage();
  void win();   // the win flow, once
  void lose();  // the lose flow, once
  void replayIngame(bool isShowAds);
  void nextLevel();
  void onOffSettingPanel(bool isActive);  // native ads give way to the settings panel
  void goToRunBattleMode();

  // The rate prompt's rule: the saved level is this level, its number is listed in
  // `rateLevelConfig` ("0-2-5") and the game is not rated.
  static bool shouldOpenRate(int savedLevel, int levelCurrent, const std::string& rateLevelConfig,
                             bool isRated);

  // Hooks
  void awake() override;
  void start() override;  // the camera fit

 private:
  engine::Ref<CoreGameplay_Controller> self() { return engine::Ref<CoreGameplay_Controller>(this); }
  void requestInter(const std::string& placement, engine::Callback<> onClosed);
  void setMusicStageNone();
  void hidePanels();  // shop and settings
  engine::Sequence winFirstHalf();
  engine::Sequence winSecondHalf();
  engine::Sequence loseFirstHalf();
  engine::Sequence loseSecondHalf();
  void takeScreenshot(const engine::Ref<engine::Texture2D>& captured);
  void sendLevelEnd(LevelTrackingResult result);
  RatePanel* ratePanel() const;  // the hub's rate prompt
  bool rateDue() const;

  bool winSecondHalfStarted_ = false;
  engine::Ref<engine::Texture2D> captured_;
};

}  // namespace game

/*
 * Takes the gameplay scene from a finished level to its win or lose screen and on to a replay or
 * the menu. win() and lose() each start a first half, which hides panels, stops the stage music
 * and asks for an ad. The ad's close callback starts the second half, which shows the panel and
 * sends the level-end event. On a win, that half also turns a capture of the screen into the
 * panel's picture. Other controllers are reached through their instance slots and tested before
 * use.
 */
#include "game/shell/CoreGameplay_Controller.h"

#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextParts.h"
#include "engine/math/Rounding.h"
#include "engine/render/ScreenCapture.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/ads/NativeAdPanel.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/OrvLevelTracking.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/SaveGame.h"
#include "game/persistence/StaticVar.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/GameplayController.h"
#include "game/shell/RatePanel.h"
#include "game/shell/ShellServices.h"
#include "game/shell/ShopController.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;

namespace {

constexpr float kScreenshotPixelsPerUnit = 100.0f;

// True only while the parents are active too. A missing panel counts as not shown.
bool shown(const Ref<engine::Transform>& t) {
  return t && t->gameObject().activeInHierarchy();
}

// Reads the panel's own switch alone, so one switched on under a hidden parent still counts.
bool shownSelf(const Ref<engine::Transform>& t) {
  return t && t->gameObject().activeSelf();
}

}  // namespace

void CoreGameplay_Controller::declareMethods(engine::MethodTable& t) {
  t.add("win", &CoreGameplay_Controller::win);
  t.add("lose", &CoreGameplay_Controller::lose);
  t.add("clearLevel", &CoreGameplay_Controller::clearLevel);
  t.add("replayIngame", &CoreGameplay_Controller::replayIngame);
  t.add("nextLevel", &CoreGameplay_Controller::nextLevel);
  t.add("onOffSettingPanel", &CoreGameplay_Controller::onOffSettingPanel);
  t.add("goToRunBattleMode", &CoreGameplay_Controller::goToRunBattleMode);
  t.add("resetCameraStage", &CoreGameplay_Controller::resetCameraStage);
}

void CoreGameplay_Controller::awake() {
  if (!instance->valid()) instance = self();
}

void CoreGameplay_Controller::start() {
  // Without a hub in the scene there is nothing to fit against.
  if (UIController* hub = UIController::instance->get()) fitCameras(*hub, cameraUI, cameraIngame);
}

void CoreGameplay_Controller::fitCameras(UIController& hub, const Ref<engine::Camera>& ui,
                                         const Ref<engine::Camera>& ingame) {
  // The hub sizes both cameras, and its answer picks the second step, which adjusts the ingame
  // camera alone: a horizontal field of view on true, a vertical one on false.
  if (hub.setOrthographicSize(kFitSize, {ui, ingame}))
    hub.setupCamPer(ingame.get(), kTallFovHorizontal);
  else
    hub.setupCamPerVertical(ingame.get(), kWideFovVertical);
}

void CoreGameplay_Controller::changeCameraPos(engine::SceneObject* object,
                                              engine::Transform* target, float timeChange,
                                              float timeDelay, engine::Ease easeType, bool isMove,
                                              bool isRotate) {
  if (!object || !target) return;
  engine::TweenSettings s;
  s.time = timeChange;
  s.delay = timeDelay;
  s.ease = easeType;
  // Move and rotation are separate tweens with the same time, delay and ease, so they run side by
  // side. With both flags off nothing starts.
  if (isMove) engine::tween::moveTo(*object, target->position(), s);
  if (isRotate) engine::tween::rotateTo(*object, target->eulerAngles(), s);
}

engine::Vector2 CoreGameplay_Controller::getMousePos() const {
  // Without a UI camera the result is the origin, which a caller can't tell from a pointer that is
  // really there.
  if (!cameraUI) return {0, 0};
  const auto p = engine::Engine::current().input().pointerPosition();
  const engine::Vector3 world = cameraUI->screenToWorldPoint({p.x, p.y, 0});
  return {world.x, world.y};
}

// Touches on the level are refused while the loading popup, settings, notice, coin offer or shop
// is visible. A controller or panel that doesn't exist blocks nothing.
bool CoreGameplay_Controller::checkAvailableInteractObject() const {
  auto up = [](const engine::SceneObject* o) { return o && o->activeInHierarchy(); };
  if (OrvCommonCanvas* overlay = OrvCommon::ui->get())
    if (overlay->PopupLoading && up(&overlay->PopupLoading->gameObject())) return false;
  if (UIController* hub = UIController::instance->get()) {
    if (shown(hub->settingPanel) || up(hub->noticationTextPanel.get())) return false;
  }
  if (GameplayController* gameplay = GameplayController::instance->get())
    if (shown(gameplay->coinOfferPanel)) return false;
  if (ShopController* shop = ShopController::instance->get())
    if (shown(shop->shopPanel)) return false;
  return true;
}

void CoreGameplay_Controller::clearLevel() {
  if (DragPartController* play = DragPartController::instance->get())
    if (play->buttonDoneSticker) play->buttonDoneSticker->setActive(false);
  // The children are collected before the first is destroyed, so the child lists are not changed
  // while they are walked. The Refs let the second loop skip an object that has gone in the
  // meantime.
  std::vector<Ref<engine::SceneObject>> objects;
  for (const auto& holder : {draftPos, characterPos})
    if (holder)
      for (engine::Transform* child : holder->children())
        objects.emplace_back(&child->gameObject());
  for (auto& o : objects)
    if (o) engine::destroy(*o);
}

void CoreGameplay_Controller::resetCameraStage() {
  // Local position, so a camera with a parent returns to that parent's origin and not to the
  // world's.
  if (cameraIngame) cameraIngame->transform().localPosition = engine::Vector3(0.0f);
}

// onClosed carries the rest of the flow. Without an ads controller it runs before this method
// returns, so callers must have their state ready before they call.
void CoreGameplay_Controller::requestInter(const std::string& placement,
                                           engine::Callback<> onClosed) {
  if (AdsController* ads = AdsController::instance->get())
    ads->ShowIntersitialAdWithCheck(placement, std::move(onClosed));
  else
    onClosed();  // no bridge, no ad: the game goes on
}

void CoreGameplay_Controller::setMusicStageNone() {
  if (GameplayController* gameplay = GameplayController::instance->get())
    gameplay->onMusicStage(StaticVar::keyMusic::None);
}

void CoreGameplay_Controller::hidePanels() {
  if (ShopController* shop = ShopController::instance->get()) setShown(shop->shopPanel, false);
  if (UIController* hub = UIController::instance->get()) setShown(hub->settingPanel, false);
}

// Win and lose

void CoreGameplay_Controller::win() {
  // Tested before anything changes, so a missing panel leaves the music, the other panels and
  // isShowWin untouched.
  if (!winPanel) {
    engine::console::error(describe() + ": winPanel is missing; no win screen");
    return;
  }
  // The flag covers the stretch before the panel appears, the panel's own switch one that is
  // already open.
  if (isShowWin || shownSelf(winPanel)) return;
  startSequence(winFirstHalf());
}

void CoreGameplay_Controller::lose() {
  if (!losePanel) {
    engine::console::error(describe() + ": losePanel is missing; no lose screen");
    return;
  }
  if (isShowLose || shownSelf(losePanel)) return;
  startSequence(loseFirstHalf());
}

engine::Sequence CoreGameplay_Controller::winFirstHalf() {
  hidePanels();
  setMusicStageNone();
  // Set before the first wait, so a win() call during the waits or the ad is turned away.
  isShowWin = true;
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // levelCurrent counts from zero and the placement name from one: level 4 asks for
  // "inter_win_level_5".
  requestInter("inter_win_level_" + std::to_string(levelCurrent + 1), [shell = self()] {
    // An ad can close after the level is gone; a second close starts nothing.
    if (!shell || shell->winSecondHalfStarted_) return;
    shell->winSecondHalfStarted_ = true;
    shell->startSequence(shell->winSecondHalf());
  });
}

engine::Sequence CoreGameplay_Controller::winSecondHalf() {
  co_await engine::seconds(0.1);
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  // Taken at the end of a frame, once it has been drawn, and before winPanel is switched on below,
  // so the panel is not in the picture.
  captured_ = engine::ScreenCapture::captureScreenshotAsTexture();
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  // Makes a copy for the sprite, which is why the capture itself can be destroyed further down.
  takeScreenshot(captured_);
  co_await engine::endOfFrame();
  co_await engine::endOfFrame();
  co_await engine::physicsStep();
  if (textureScreenShot) {
    const int w = textureScreenShot->width(), h = textureScreenShot->height();
    screenshotSprite = engine::Sprite::create(
        textureScreenShot, engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
        {0.5f, 0.5f}, kScreenshotPixelsPerUnit);
    if (screenshotImage && screenshotSprite) {
      screenshotImage->sprite = screenshotSprite;
      screenshotImage->setNativeSize();
      if (screenshotRectTransform) {
        // Read after setNativeSize() to get the picture's proportions. A native 1080 x 1920 with a
        // target width of 540 gives a height of 1920 * 540 / 1080 = 960; the test keeps a zero
        // width out of the division.
        const engine::Vector2 native = screenshotRectTransform->sizeDelta();
        if (native.x > 0)
          screenshotRectTransform->setSizeDelta(
              {widthScreenshotImage, native.y * widthScreenshotImage / native.x});
      }
    }
  }
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  if (captured_) engine::destroy(*captured_);
  // Emptied along with the destroy, so the field doesn't go on naming a destroyed texture.
  captured_ = {};
  // The picture comes first and the native ad is hidden; the end of this sequence may swap the
  // two.
  if (screenshotPos) screenshotPos->setActive(true);
  setShown(nativeAd_PopupWin, false);
  co_await engine::physicsStep();
  co_await engine::physicsStep();
  co_await engine::seconds(0.3);

  if (UIController* hub = UIController::instance->get())
    hub->onSound(StaticVar::keySound::sfx_Win, false);
  setShown(winPanel, true);

  // The rating panel opens a second after the win panel, so the result is seen first.
  if (rateDue()) {
    co_await engine::seconds(1);
    if (RatePanel* rate = ratePanel()) rate->openRatePanel();
  }
  co_await engine::physicsStep();

  co_await engine::seconds(1);
  sendLevelEnd(LevelTrackingResult::win);
  co_await engine::seconds(2);

  Advertisements* facade = Advertisements::instance->get();
  // Looked up again, because the hub may have changed during the waits.
  RatePanel* rate = ratePanel();
  const bool rateUp = rate && rate->ratePanel && rate->ratePanel->gameObject().activeInHierarchy();
  // The ad takes the picture's place only if it is ready and the rating panel is not up. If the
  // settings are open, the picture still goes but the ad stays hidden; onOffSettingPanel(false)
  // shows it later, since it finds screenshotPos inactive.
  if (facade && facade->IsNativeAdReady() && !rateUp) {
    if (screenshotPos) screenshotPos->setActive(false);
    UIController* hub = UIController::instance->get();
    if (!(hub && shownSelf(hub->settingPanel))) setShown(nativeAd_PopupWin, true);
  }
}

RatePanel* CoreGameplay_Controller::ratePanel() const {
  UIController* hub = UIController::instance->get();
  return hub ? hub->ratePanel.get() : nullptr;
}

bool CoreGameplay_Controller::rateDue() const {
  if (!ratePanel()) return false;
  std::string config;
  // Without an ads controller or a configured value the list stays empty, and then no level
  // matches.
  if (AdsController* ads = AdsController::instance->get())
    config = ads->getRemoteConfig(KeyRemoteConfig::rate_level_config, "").value_or("");
  SaveGame* save = SaveGame::instance->get();
  const DontDestroyOnload* root = DontDestroyOnload::instance->get();
  const bool isRated = save && save->checkKey(engine::enumName(StaticVar::keySaveGame::IsRateGame));
  return shouldOpenRate(root ? root->level : 0, levelCurrent, config, isRated);
}

void CoreGameplay_Controller::takeScreenshot(const Ref<engine::Texture2D>& captured) {
  // A failed capture leaves the last picture; the flow goes on without a new one.
  engine::guarded(this, [&] {
    // The pixels can only be copied from a readable texture.
    if (!captured || !captured->isReadable()) return;
    auto copy = engine::Texture2D::create(captured->width(), captured->height());
    if (!copy) return;
    copy->setPixels(captured->getPixels());
    copy->apply();
    // Assigned after the copy is complete, so an error on the way can't leave a half-made picture
    // in the field.
    textureScreenShot = copy;
  });
}

engine::Sequence CoreGameplay_Controller::loseFirstHalf() {
  hidePanels();
  setMusicStageNone();
  isShowLose = true;
  co_await engine::physicsStep();
  requestInter("inter_lose_level_" + std::to_string(levelCurrent + 1), [shell = self()] {
    if (shell) shell->startSequence(shell->loseSecondHalf());
  });
}

// Shorter than the win: sound and panel come at once, with no picture or rating, and the level-end
// event follows about a second later.
engine::Sequence CoreGameplay_Controller::loseSecondHalf() {
  if (UIController* hub = UIController::instance->get())
    hub->onSound(StaticVar::keySound::sfx_Fail, false);
  setShown(losePanel, true);
  co_await engine::physicsStep();
  co_await engine::seconds(1);
  sendLevelEnd(LevelTrackingResult::lose);
}

// Asks for a rating only if the player has not rated, the saved level equals the current one and
// that level is listed. With "3-7-12", level 7 matches. Entries are compared as whole text, so
// level 1 does not match "12", and the number is levelCurrent itself, without the + 1 used in ad
// placements.
bool CoreGameplay_Controller::shouldOpenRate(int savedLevel, int levelCurrent,
                                             const std::string& rateLevelConfig, bool isRated) {
  if (isRated || savedLevel != levelCurrent) return false;
  const std::string level = std::to_string(levelCurrent);
  for (std::string_view entry : engine::splitText(rateLevelConfig, "-"))
    if (entry == level) return true;
  return false;
}

void CoreGameplay_Controller::sendLevelEnd(LevelTrackingResult result) {
  OrvLevelTracking* levels = OrvLevelTracking::Instance();
  // With no tracker or no level-play record there is nothing to close, so no event is sent.
  if (!levels || !levels->eventLevelPlay) return;
  // No counter controller or no record: the counters count as zero.
  const LevelTrackingController* counters = LevelTrackingController::instance->get();
  if (const LevelTrackingData* d = counters ? counters->levelTrackingDataCurrent.get() : nullptr) {
    // The counters are added before LogLevelEnd(), so they are in the totals when the event is
    // logged. A sum past the type's range stops at its limit instead of overflowing.
    levels->resourceIn() = engine::saturatingAdd(levels->resourceIn(), d->resource_in);
    levels->resourceOut() = engine::saturatingAdd(levels->resourceOut(), d->resource_out);
    levels->resourceInType2() =
        engine::saturatingAdd(levels->resourceInType2(), d->resource_in_type_2);
    levels->resourceOutType2() =
        engine::saturatingAdd(levels->resourceOutType2(), d->resource_out_type_2);
  }
  levels->LogLevelEnd(result);
}

// Level controls

void CoreGameplay_Controller::replayIngame(bool isShowAds) {
  // Without an ad the level is cleared at once; otherwise it stays until the ad closes, and the
  // callback does nothing if this controller has gone by then.
  if (!isShowAds) {
    clearLevel();
    return;
  }
  requestInter("replay_ingame", [shell = self()] {
    if (shell) shell->clearLevel();
  });
}

// Ends at the menu, not in a new level: the win panel closes, the level is emptied, and the menu
// replaces the ingame panel with the home music. levelCurrent is not changed here.
void CoreGameplay_Controller::nextLevel() {
  setShown(winPanel, false);
  clearLevel();
  if (GameplayController* gameplay = GameplayController::instance->get()) {
    setShown(gameplay->ingamePanel, false);
    setShown(gameplay->menuPanel, true);
    gameplay->onMusicStage(StaticVar::keyMusic::BG_Home);
  }
}

void CoreGameplay_Controller::onOffSettingPanel(bool isActive) {
  GameplayController* gameplay = GameplayController::instance->get();
  const bool menuUp = gameplay && shown(gameplay->menuPanel);
  // Opening the settings hides the native ad of each screen that is visible beneath them, and
  // closing them brings those ads back.
  if (isActive) {
    if (shown(winPanel)) setShown(nativeAd_PopupWin, false);
    if (shown(losePanel)) setShown(nativeAd_PopupLose, false);
    if (menuUp) setShown(nativeAd_Menu, false);
    return;
  }
  // Picture and ad take turns on the win screen, so the ad returns only when the picture is not
  // switched on.
  if (shown(winPanel) && !(screenshotPos && screenshotPos->activeSelf()))
    setShown(nativeAd_PopupWin, true);
  if (shown(losePanel)) setShown(nativeAd_PopupLose, true);
  if (menuUp) setShown(nativeAd_Menu, true);
}

void CoreGameplay_Controller::goToRunBattleMode() {
  if (UIController* hub = UIController::instance->get()) {
    // The loading panel goes up before the load is requested, so it is already there while the
    // scene loads.
    hub->setActiveNotRaycastItem(true);
    setShown(hub->loadingScenePanel, true);
  }
  engine::Engine::current().scenes().loadSceneAsync("RunBattle");
}

}  // namespace game

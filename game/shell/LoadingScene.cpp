/*
 * Runs the boot screen: a timed fake percentage first, then the real asynchronous load of the
 * gameplay scene, held back until an ad choice releases it. start finds the bar's widgets and
 * starts loadingSequence, which keeps the load in async. When that load is nearly ready,
 * launchGate picks an interstitial, an app-open ad or no ad. Each route leads to
 * activeSceneGameplay, which lets the new scene activate.
 */
#include "game/shell/LoadingScene.h"

#include <algorithm>
#include <array>

#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonConst.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/MonetisationBridge.h"
#include "game/persistence/NumberListController.h"
#include "game/shell/DontDestroyOnload.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

constexpr int kFakeSteps = 80;  // the fake phase always lasts 80 steps of 0.06 s
constexpr double kFakeStepSeconds = 0.06;
constexpr double kBeforeLoadSeconds = 0.5;
constexpr float kBootFitSize = 0.6f;
constexpr float kDebugDelaySeconds = 0.05f;
constexpr float kAppOpenReleaseSeconds = 0.05f;

}  // namespace

void LoadingScene::declareMethods(engine::MethodTable& t) {
  t.add("activeSceneGameplay", &LoadingScene::activeSceneGameplay);
  t.add("setInGameDebug", &LoadingScene::setInGameDebug);
}

void LoadingScene::awake() {
  // A later copy leaves the first as the instance and does not build the bridge again.
  if (instance->valid()) return;
  instance = engine::Ref<LoadingScene>(this);
  // The bridge's objects live under the persistent root, made once per process (a scene
  // without the root brings its own).
  if (DontDestroyOnload* root = DontDestroyOnload::instance->get())
    MonetisationBridge::build(root->gameObject());
}

// For draws of 0 and up the result is 60 to 79, below the 80 steps of the phase: a draw of 4321
// gives 1 + 60 = 61.
int LoadingScene::fakeLength(int draw) {
  return draw % 20 + 60;
}

// The real load adds up to 60 points on top of the fake part as progress goes from 0 to 0.9,
// capped at 100. With a fake length of 70, progress 0.3 adds 20 and shows 90; progress 0.45 adds
// 30 and already shows 100.
int LoadingScene::loadPercent(int fakeLength, float progress) {
  return std::min(fakeLength + engine::roundToInt(progress / 0.9 * 60), 100);
}

void LoadingScene::start() {
  engine::Engine::current().service<engine::Device>().setKeepAwake(true);
  if (loadingPanel) {
    loadingPanel->setActive(true);
    // The widgets are found by position: the panel's child 1 is the bar, whose child 0 holds the
    // fill and child 1 the text. Reordering them in the scene breaks this; a missing one leaves
    // its reference empty, which showPercent skips.
    if (engine::Transform* bar = loadingPanel->transform().child(1)) {
      if (engine::Transform* f = bar->child(0))
        fill_ = engine::Ref<engine::Image>(f->gameObject().getComponent<engine::Image>());
      if (engine::Transform* p = bar->child(1))
        percentText_ = engine::Ref<engine::Text>(p->gameObject().getComponent<engine::Text>());
    }
  }
  startSequence(loadingSequence(kGameplayScene));
  setOrthographicSize(kBootFitSize);
  invoke("setInGameDebug", kDebugDelaySeconds);
}

// One fit serves both the main camera's size and the match value of each canvas scaler, so the two
// stay consistent. Empty canvas entries and those without a scaler are skipped.
void LoadingScene::setOrthographicSize(float size) {
  UIController::CameraFit fit = UIController::fitScreen(size);
  sizeOrthographic = fit.size;
  for (const auto& c : canvas)
    if (auto* scaler = c ? c->gameObject().getComponent<engine::CanvasScaler>() : nullptr)
      scaler->matchWidthOrHeight = fit.match;
  if (engine::Camera* main = engine::Camera::main()) main->orthographicSize = sizeOrthographic;
}

void LoadingScene::setInGameDebug() {
  OrvCommon::Instance().Initialize();
  if (_inGameDebugObj) _inGameDebugObj->setActive(!OrvCommonConst::DisableInGameDebug.get());
}

void LoadingScene::logEvent(const std::string& key) {
  engine::guarded(this, [&] {
    if (AdsController* ads = AdsController::instance->get()) ads->logEvent(key);
  });
}

void LoadingScene::showPercent(int percent) {
  if (percentText_) percentText_->text = std::to_string(percent) + "%";
  if (fill_) fill_->setFillAmount(std::min(static_cast<float>(percent) / 100.0f, 1.0f));
}

engine::Sequence LoadingScene::loadingSequence(std::string sceneName) {
  if (percentText_) percentText_->text = "0%";
  if (fill_) fill_->setFillAmount(0);
  if (loadingPanel) loadingPanel->setActive(true);
  co_await engine::physicsStep();
  co_await engine::physicsStep();

  const int fake = fakeLength(engine::Engine::current().random().range(0, 10000));
  // Each step waits for its own point on the phase's clock, so frame lengths do not add up:
  // the phase lasts 80 steps whatever F is.
  const auto& time = engine::Engine::current().time();
  const double phaseStart = time.gameTime;
  auto until = [&](double at) { return engine::seconds(phaseStart + at - time.gameTime); };
  // Shows 0 to fake - 1. With 70 steps the bar reaches 69% at 4.2 s, then rests there until the
  // phase ends at 4.8 s; the load starts at 5.3 s.
  for (int i = 0; i < fake; ++i) {
    co_await until(kFakeStepSeconds * (i + 1));
    showPercent(i);
  }
  co_await until(kFakeStepSeconds * kFakeSteps);
  co_await until(kFakeStepSeconds * kFakeSteps + kBeforeLoadSeconds);

  async = engine::Engine::current().scenes().loadSceneAsync(sceneName);
  if (!async) co_return;  // the scene manager wrote why
  // Activation is held so that the scene cannot take over before launchGate has decided.
  async->allowSceneActivation = false;
  while (!async->isDone()) {
    // The loop comes back here on each physics step while an ad is up, so the flag keeps
    // launchGate to a single call.
    if (async->progress() >= 0.9f && !isCallShowAppOpenAds) {
      isCallShowAppOpenAds = true;
      engine::console::info("showAppOpenAds");
      launchGate();
    }
    showPercent(loadPercent(fake, async->progress()));
    co_await engine::physicsStep();
  }
}

void LoadingScene::launchGate() {
  AdsController* ads = AdsController::instance->get();
  const int chance =
      interChance(ads ? ads->getRemoteConfig(KeyRemoteConfig::rate_inter_open, 0) : 0);
  // Index 1 stands for the interstitial: a chance of 30 gives weights 70 and 30.
  const std::array<int, 2> weights{100 - chance, chance};
  const engine::Ref<LoadingScene> self(this);
  // The draw comes first; the bridge is asked only when it chose the interstitial.
  if (NumberListController::getRandomNumber(weights) == 1 && ads && ads->CheckShowInter("open")) {
    engine::console::info("checkInterOpenAds loading true");
    ads->ShowIntersitialAdWithCheck("open", [self] {
      if (self) self->activeSceneGameplay();
    });
  } else if (ads && ads->checkAppOpenAds()) {
    engine::console::info("checkAppOpenAds loading true");
    Advertisements::Instance().ShowAppOpenWhenLoading("open", [self] {
      // The release goes through invoke by name, so activeSceneGameplay has to stay registered in
      // declareMethods.
      if (self) self->invoke("activeSceneGameplay", kAppOpenReleaseSeconds);
    });
  } else {
    engine::console::info("checkAppOpenAds loading false");
    activeSceneGameplay();
  }
}

void LoadingScene::activeSceneGameplay() {
  // Does nothing before a load exists or once it has been released, so a repeated call is
  // harmless.
  if (!async || async->allowSceneActivation) return;
  async->allowSceneActivation = true;
}

}  // namespace game

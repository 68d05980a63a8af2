// The camera fit and the scene loads of the UI hub.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Rounding.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameplayController.h"
#include "game/shell/UIController.h"

namespace game {

using engine::Ref;

// Camera fit

UIController::CameraFit UIController::fitScreen(float size) {
  // The result holds the tall flag, the orthographic size and the canvas match value, in that
  // order. A 1080 x 1920 screen gives 1920 / (1080 / 9) = 16, at least 15, so it is tall with size
  // * 16 and match 0. A 1536 x 2048 screen gives 12, so it takes the second branch: 0.75 * size *
  // 28.44, about size * 21.3, with match 1.
  auto& device = engine::Engine::current().service<engine::Device>();
  const float w = static_cast<float>(device.screenWidth());
  const float h = static_cast<float>(device.screenHeight());
  if (h / (w / 9.0f) >= 15.0f) return {true, h / w * size * 9.0f, 0};
  return {false, w / h * size * 16.0f * 1.7777778f, 1};
}

bool UIController::setOrthographicSize(float size,
                                       const std::vector<Ref<engine::Camera>>& cameras) {
  // The results are stored in the fields first because the loops below read the fields, not the
  // local fit.
  const CameraFit fit = fitScreen(size);
  matchWidthOrHeight = fit.match;
  sizeOrthographic = fit.size;
  if (engine::Camera* main = engine::Camera::main()) main->orthographicSize = sizeOrthographic;
  for (const auto& camera : camerasOrtho)
    if (camera) camera->orthographicSize = sizeOrthographic;
  // The caller's extra cameras get the same size for this call only; they are not added to
  // camerasOrtho.
  for (const auto& camera : cameras)
    if (camera) camera->orthographicSize = sizeOrthographic;
  // A canvas that is empty or has no CanvasScaler is skipped.
  for (const auto& c : canvas)
    if (auto* scaler = c ? c->gameObject().getComponent<engine::CanvasScaler>() : nullptr)
      scaler->matchWidthOrHeight = matchWidthOrHeight;
  return fit.tall;
}

void UIController::setupCamPer(engine::Camera* camera, float fovHorizontal) {
  if (!GameplayController::instance->valid() || !camera) return;
  auto& device = engine::Engine::current().service<engine::Device>();
  const float aspect =
      static_cast<float>(device.screenWidth()) / static_cast<float>(device.screenHeight());
  // Half the angle in radians: dividing by 360 instead of 180 does the halving.
  const float half = fovHorizontal * static_cast<float>(M_PI) / 360.0f;
  // Converts a horizontal angle to the vertical one for this screen. With 90 degrees on a 1080 x
  // 2160 screen, tan(45) / 0.5 = 2, and twice atan(2) is about 126.9 degrees.
  camera->fieldOfView =
      2.0f * std::atan(std::tan(half) / aspect) * 180.0f / static_cast<float>(M_PI);
}

void UIController::setupCamPerVertical(engine::Camera* camera, float fov) {
  if (GameplayController::instance->valid() && camera) camera->fieldOfView = fov;
}

// Scenes

void UIController::reset(int i) {
  if (i != 0 && i != 1) return;
  std::string scene = i == 1 ? "Gameplay" : "LoadingScene";
  // Without a loading panel there is no progress to show, so the scene loads directly through the
  // string overload.
  if (!loadingScenePanel) {
    reset(scene);
    return;
  }
  // The panel's child order matters: child 1 is the bar, whose child 0 holds the fill image and
  // child 1 the text. A missing piece becomes an empty Ref, which loadScene skips.
  engine::Transform* bar = loadingScenePanel->child(1);
  engine::Transform* fillAt = bar ? bar->child(0) : nullptr;
  engine::Transform* textAt = bar ? bar->child(1) : nullptr;
  startSequence(loadScene(
      scene, loadingScenePanel,
      Ref<engine::Text>(textAt ? textAt->gameObject().getComponent<engine::Text>() : nullptr),
      Ref<engine::Image>(fillAt ? fillAt->gameObject().getComponent<engine::Image>() : nullptr)));
}

void UIController::reset(const std::string& sceneName) {
  engine::Engine::current().scenes().loadSceneAsync(sceneName);
}

int UIController::loadScenePercent(float progress) {
  // The scale is full at 0.9: progress 0.45 shows 50, and 0.95 would round to 106 but is capped at
  // 100.
  return std::min(engine::roundToInt(progress / 0.9 * 100), 100);
}

// The name and Refs are taken by value because the coroutine outlives the caller's locals across
// its waits.
engine::Sequence UIController::loadScene(std::string sceneName, Ref<engine::Transform> panel,
                                         Ref<engine::Text> percent, Ref<engine::Image> fill) {
  // Text and fill are cleared before the panel is shown, so values of an earlier load do not
  // appear.
  if (percent) percent->text = "0%";
  if (fill) fill->setFillAmount(0);
  if (panel) panel->gameObject().setActive(true);
  co_await engine::seconds(0.5);
  auto load = engine::Engine::current().scenes().loadSceneAsync(sceneName);
  if (!load) {  // the scene manager wrote why
    if (panel) panel->gameObject().setActive(false);
    co_return;
  }
  while (!load->isDone()) {
    int p = loadScenePercent(load->progress());
    if (percent) percent->text = std::to_string(p) + "%";
    if (fill) fill->setFillAmount(static_cast<float>(p) / 100.0f);
    co_await engine::physicsStep();
  }
}

}  // namespace game

// The run-battle scene: its cameras, a hub over its canvas and the camera controller.
#include "engine/core/SceneObject.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/Build.h"
#include "game/scenes/Scenes.h"
#include "game/shell/RunBattleController.h"
#include "game/shell/UIController.h"

namespace game {

namespace {

using engine::Ref;
using engine::SceneObject;

const engine::Color kGround{0.35f, 0.55f, 0.3f, 1.0f};
constexpr engine::Vector2 kTitleSize{1000.0f, 160.0f};
constexpr int kTitleFontPx = 84;
constexpr engine::Vector3 kCameraPos{0.0f, 6.0f, -12.0f};

// Carries the two cameras from buildCameras() to the hub and controller builders. The struct owns
// neither of them.
struct Cameras {
  engine::Camera* ingame = nullptr;
  engine::Camera* ui = nullptr;
};

Cameras buildCameras() {
  auto& ingame = build::camera("Main Camera", nullptr, false, 0, true);
  ingame.clearFlags = engine::CameraClearFlags::SolidColor;
  ingame.backgroundColor = kGround;
  ingame.transform().localPosition = kCameraPos;
  auto& ui = build::uiCamera("UICamera", nullptr, 1);
  return {&ingame, &ui};
}

void buildHub(const Cameras& cameras) {
  // The canvas is given the UI camera, so buildCameras() has to run before this.
  auto& canvas = build::screenCanvas("CanvasUI", 0, Ref<engine::Camera>(cameras.ui));
  auto& title = engine::build::child("Title", canvas, kTitleSize);
  // Anchored to the canvas's top centre and moved by -120 vertically from there.
  engine::build::anchor(title, {0.5f, 1.0f}, {0.0f, -120.0f});
  engine::build::label(title, "Run Battle", kTitleFontPx);
  auto& hub = SceneObject::create("UIController").addComponent<UIController>();
  hub.canvas = {Ref<engine::Canvas>(canvas.getComponent<engine::Canvas>())};
}

void buildController(const Cameras& cameras, build::Required& required) {
  auto& controller = SceneObject::create("RunBattleController").addComponent<RunBattleController>();
  controller.cameraIngame = cameras.ingame;
  // Dereferenced without a test, because buildCameras() fills both pointers from references.
  controller.cameraIngameTransform = &cameras.ingame->transform();
  controller.cameraUI = cameras.ui;
  required.need(controller.cameraIngame, controller.gameObject(), "cameraIngame");
  required.need(controller.cameraUI, controller.gameObject(), "cameraUI");
}

}  // namespace

// The order matters: the cameras come before the hub and the controller that point at them, the
// layer pass comes after the hub's canvas has been made, and check() comes last, once
// buildController() has registered the fields it needs.
void buildRunBattle() {
  build::Required required;
  SceneObject::create("SaveGame").addComponent<SaveGame>();
  const Cameras cameras = buildCameras();
  buildHub(cameras);
  buildController(cameras, required);
  build::screenCanvasesOnUiLayer();
  required.check();
}

}  // namespace game

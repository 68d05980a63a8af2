// The boot scene: the persistent root, the save store, the boot camera and the loading
// screen with its bar, then the boot controller and the clock.
#include "game/shell/LoadingScene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "game/persistence/RealTime.h"
#include "game/persistence/SaveGame.h"
#include "engine/render/Sprite.h"
#include "game/scenes/Build.h"
#include "game/scenes/Scenes.h"
#include "game/shell/BuildVersionScript.h"
#include "game/shell/DontDestroyOnload.h"

namespace game {

namespace {

using engine::SceneObject;
using engine::build::child;
using engine::build::image;
using engine::build::label;
using engine::build::rect;
using engine::build::stretch;

const engine::Color kBackground{0.16f, 0.36f, 0.66f, 1.0f};
const engine::Color kTitle{1.0f, 0.93f, 0.35f, 1.0f};
constexpr engine::Vector2 kTitlePos{0.0f, 520.0f}, kTitleSize{1000.0f, 200.0f};
constexpr int kTitleFontPx = 110;
constexpr engine::Vector2 kEggSize{360.0f, 460.0f};
constexpr engine::Vector2 kDebugSize{300.0f, 60.0f};
constexpr engine::Vector2 kVersionSize{600.0f, 50.0f};
// // Used both as the label's text and as the version script's versionId, so the two start out
// equal.
constexpr const char* kVersionText = "1.0";
constexpr int kVersionIndex = 1;
constexpr int kVersionFontPx = 32;

void buildRoot() {
  SceneObject::create("DontDestroyOnload").addComponent<DontDestroyOnload>();
}

void buildSave() {
  SceneObject::create("SaveGame").addComponent<SaveGame>();
}

// // Creates the canvas and its widgets first, then the boot controller that refers to them.
void buildBootScreen(build::Required& required) {
  auto& camera = build::camera("Main Camera", nullptr, true, -1, true);
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = kBackground;

  auto& canvas = build::screenCanvas("Canvas", 0);
  auto& back = child("Background", canvas, {0.0f, 0.0f});
  stretch(back);
  // // The backdrop fills the screen, so as a raycast target it could catch touches meant for
  // other widgets. The logo is switched off for the same reason.
  image(back, kBackground).raycastTarget = false;
  auto& title = child("Title", canvas, kTitleSize);
  rect(title).setAnchoredPosition(kTitlePos);
  label(title, "Surprise Eggs", kTitleFontPx, engine::TextAnchor::MiddleCenter, kTitle);
  auto& logo = image(child("Egg", canvas, kEggSize), engine::Color::white());
  logo.sprite = engine::Sprite::load("sprites/ui/Logo");
  // // Fits the picture inside the 360 by 460 box without stretching it.
  logo.preserveAspect = true;
  logo.raycastTarget = false;
  auto& panel = build::loadingPanel(canvas);
  auto& debug = child("InGameDebug", canvas, kDebugSize);
  // // Anchored to the top left corner, 20 units in from both edges; y grows upwards, hence the
  // negative offset.
  engine::build::anchor(debug, {0.0f, 1.0f}, {20.0f, -20.0f});
  label(debug, "debug", 32, engine::TextAnchor::UpperLeft);
  // // Starts hidden. The boot controller receives the object below, so it can still reach it
  // while inactive.
  debug.setActive(false);

  auto& version = child("Version", canvas, kVersionSize);
  // // Centred on the bottom edge and raised by 40 units.
  engine::build::anchor(version, {0.5f, 0.0f}, {0.0f, 40.0f});
  auto& versionText = label(version, kVersionText, kVersionFontPx);
  auto& versionScript = version.addComponent<BuildVersionScript>();
  versionScript.gameId = "surprise_eggs";
  versionScript.versionId = kVersionText;
  versionScript.versionIndex = kVersionIndex;
  versionScript.textVersion = engine::Ref<engine::Text>(versionText);

  // // The references are assigned after the component has been added, so they are still empty
  // while addComponent runs.
  auto& boot = SceneObject::create("LoadingScene").addComponent<LoadingScene>();
  boot.loadingPanel = engine::Ref<SceneObject>(panel);
  boot._inGameDebugObj = engine::Ref<SceneObject>(debug);
  // // The controller takes a list of canvases; this scene gives it one.
  boot.canvas = {engine::Ref<engine::Canvas>(canvas.getComponent<engine::Canvas>())};
  required.need(boot.loadingPanel, boot.gameObject(), "loadingPanel");
  required.needAll(boot.canvas, boot.gameObject(), "canvas");
}

void buildClock() {
  SceneObject::create("RealTime").addComponent<RealTime>();
}

}  // namespace

// // The canvases can be moved to the UI layer only once the boot screen has made them, and the
// check comes last so that it sees the gaps noted while building. A new canvas or required
// reference belongs before those two calls.
void buildLoadingScene() {
  build::Required required;
  buildRoot();
  buildSave();
  buildBootScreen(required);
  buildClock();
  build::screenCanvasesOnUiLayer();
  required.check();
}

}  // namespace game

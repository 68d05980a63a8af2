/*
 * Builds the kit's overlay in code and registers it as a template: a root canvas holding a loading
 * popup and a toast, both inactive at first. OrvCommon calls DefineTemplate and then instantiates
 * the template under its own object. The OrvCommonCanvas on the root carries the references
 * through which the popup and toast are reached.
 */
#include "game/kit/core/OrvCommonCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/RotateLoop.h"
#include "game/kit/core/ToastNoVideo.h"

namespace game {

namespace {

using engine::build::child;
using engine::build::rect;
using engine::build::stretch;

engine::SceneObject& build(engine::SceneObject* parent) {
  auto& root =
      engine::SceneObject::createWith<engine::RectTransform>(OrvCommonCanvas::kTemplate, parent);
  auto& canvas = root.addComponent<engine::Canvas>();
  canvas.sortingOrder = 1000;  // above every game canvas
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080.0f, 1920.0f};
  scaler.matchWidthOrHeight = 0.5f;
  // Must sit on the root, because OrvCommon looks for this component on the object that
  // instantiate returns.
  auto& holder = root.addComponent<OrvCommonCanvas>();

  // Loading overlay: a dim full-screen blocker with a spinner and the ad icon.
  auto& popup = child("PopupLoading", root, {0.0f, 0.0f});
  stretch(popup);
  auto& dim = popup.addComponent<engine::Image>();
  dim.color = engine::Color::black().withAlpha(0.6f);
  auto& loading = popup.addComponent<OrvCommonPopupLoading>();
  auto& spinner = child("Spinner", popup, {160.0f, 160.0f});
  // The spinner and the icon opt out of raycasts; the dim image behind them keeps its default
  // setting.
  spinner.addComponent<engine::Image>().raycastTarget = false;
  spinner.addComponent<RotateLoop>();
  auto& icon = child("IconAds", popup, {120.0f, 60.0f});
  rect(icon).setAnchoredPosition({0.0f, -140.0f});
  icon.addComponent<engine::Image>().raycastTarget = false;
  loading.IconAds = engine::Ref<engine::SceneObject>(icon);
  // Hidden only once its children and the IconAds reference are in place.
  popup.setActive(false);

  // Toast: a background with its label on it, so the label rises with it.
  auto& toastObject = child("ToastNoVideo", root, {0.0f, 0.0f});
  stretch(toastObject);
  auto& toast = toastObject.addComponent<ToastNoVideo>();
  auto& bgObject = child("Bg", toastObject, {700.0f, 120.0f});
  auto& bg = bgObject.addComponent<engine::Image>();
  bg.raycastTarget = false;
  // Background and label both start at alpha 0, so activating the toast object shows nothing until
  // their alpha is raised.
  bg.color = engine::Color::black().withAlpha(0.0f);
  auto& textObject = child("Text", bgObject, {0.0f, 0.0f});
  // Stretched over the 700 by 120 background, which is why the label is created with zero size.
  stretch(textObject);
  auto& label = textObject.addComponent<engine::Text>();
  label.raycastTarget = false;
  label.fontSize = 40;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.color = engine::Color::white().withAlpha(0.0f);
  toast.bg = engine::Ref<engine::Image>(bg);
  toast.text = engine::Ref<engine::Text>(label);
  toastObject.setActive(false);

  // These references are the link between the root and the two overlays; new overlays need one
  // here too.
  holder.PopupLoading = engine::Ref<OrvCommonPopupLoading>(loading);
  holder.goToastNoVideo = engine::Ref<ToastNoVideo>(toast);
  return root;
}

}  // namespace

void OrvCommonCanvas::DefineTemplate(engine::Templates& templates) {
  // OrvCommon calls this each time it creates its object, so a name already defined is left alone.
  if (!templates.has(kTemplate)) templates.define(kTemplate, build);
}

}  // namespace game

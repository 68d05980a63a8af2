/*
 * Builds a modal consent popup from code and turns its two buttons into a stored consent value.
 * Initialize fills the text, keeps the callback and stops time; Accept and Reject store the answer
 * through Advertisements and then destroy the object. The way out runs through onDestroy, which
 * restores time and calls back, so a popup removed by something other than its buttons still ends
 * the pause.
 */
#include "game/kit/ads/ConsentPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Build.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/ads/Advertisements.h"

namespace game {

namespace {

using engine::build::child;
using engine::build::rect;
using engine::build::stretch;

constexpr engine::Vector2 kBoxSizePx{900.0f, 700.0f};
constexpr engine::Vector2 kTextSizePx{820.0f, 420.0f};
constexpr engine::Vector2 kButtonSizePx{360.0f, 140.0f};
constexpr float kButtonRowYPx = -240.0f;
// Distance of each button's centre from the middle of the row. The centres are 420 apart, so
// buttons 360 wide leave a gap of 60 and span 780 of the box's 900.
constexpr float kButtonOffsetXPx = 210.0f;
constexpr int kTextFontSize = 44;

// Writes the engine-wide scale, so the pause reaches whatever runs on scaled time, not just the
// popup.
void setTimeScale(double scale) {
  engine::Engine::current().time().timeScale = scale;
}

engine::SceneObject& buildCanvas(engine::SceneObject* parent) {
  auto& root =
      engine::SceneObject::createWith<engine::RectTransform>(ConsentPopup::kCanvasTemplate, parent);
  root.addComponent<engine::Canvas>();
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080.0f, 1920.0f};
  return root;
}

engine::Text& label(engine::SceneObject& parent, const char* text) {
  auto& o = child("Text", parent, {0.0f, 0.0f});
  stretch(o);
  auto& t = o.addComponent<engine::Text>();
  t.text = text;
  t.fontSize = kTextFontSize;
  t.alignment = engine::TextAnchor::MiddleCenter;
  // The label covers its whole parent, so it stays out of hit testing and clicks reach the button
  // image beneath it.
  t.raycastTarget = false;
  return t;
}

void button(const char* name, engine::SceneObject& parent, float x, engine::Ref<ConsentPopup> popup,
            void (ConsentPopup::*action)()) {
  auto& o = child(name, parent, kButtonSizePx);
  rect(o).setAnchoredPosition({x, kButtonRowYPx});
  o.addComponent<engine::Image>();
  auto& b = o.addComponent<engine::Button>();
  // The handler looks the popup up at click time, so a click that arrives after its destruction
  // does nothing.
  b.onClick.add([popup, action] {
    if (ConsentPopup* p = popup.get()) (p->*action)();
  });
  label(o, name).color = engine::Color::black();
}

engine::SceneObject& buildPopup(engine::SceneObject* parent) {
  auto& root =
      engine::SceneObject::createWith<engine::RectTransform>(ConsentPopup::kPopupTemplate, parent);
  stretch(root);
  root.addComponent<engine::Image>().color =
      engine::Color::black().withAlpha(0.6f);  // blocks input
  auto& popup = root.addComponent<ConsentPopup>();
  engine::Ref<ConsentPopup> ref(popup);

  auto& box = child("Box", root, kBoxSizePx);
  box.addComponent<engine::Image>();
  auto& textHolder = child("PopupText", box, kTextSizePx);
  rect(textHolder).setAnchoredPosition({0.0f, 80.0f});
  auto& text = label(textHolder, "");
  text.color = engine::Color::black();
  // Initialize writes its text through this reference, so the label can start out empty.
  popup.popupText = engine::Ref<engine::Text>(text);
  button("Accept", box, kButtonOffsetXPx, ref, &ConsentPopup::Accept);
  button("Reject", box, -kButtonOffsetXPx, ref, &ConsentPopup::Reject);
  return root;
}

}  // namespace

void ConsentPopup::Initialize(std::string_view text, engine::Callback<> callback) {
  if (engine::Text* t = popupText.get()) t->text = std::string(text);
  consentPopupClosed = std::move(callback);
  PauseGame();
}

void ConsentPopup::Accept() {
  Advertisements::Instance().SetUserConsent(true);
  Close();
}

void ConsentPopup::Reject() {
  Advertisements::Instance().SetUserConsent(false);
  Close();
}

void ConsentPopup::Close() {
  engine::destroy(gameObject());
}

void ConsentPopup::PauseGame() {
  setTimeScale(0);
}

void ConsentPopup::ResumeGame() {
  // Time returns to a fixed scale of 1; no earlier value is kept.
  setTimeScale(1);
}

void ConsentPopup::onDestroy() {
  ResumeGame();
  consentPopupClosed();
}

void ConsentPopup::DefineTemplates(engine::Templates& templates) {
  if (!templates.has(kCanvasTemplate)) templates.define(kCanvasTemplate, buildCanvas);
  if (!templates.has(kPopupTemplate)) templates.define(kPopupTemplate, buildPopup);
}

}  // namespace game

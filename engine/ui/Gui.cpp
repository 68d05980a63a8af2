/*
 * Records labels and buttons pass by pass: the Gui-phase hook starts a pass, or the first static
 * call in a frame does if none has begun. Clicks are judged at the moment a button is drawn, from
 * the stored press position and this frame's release, so drawing order decides which button gets
 * one.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/platform/Device.h"

namespace engine {

Gui::Gui(Engine& engine) : engine_(engine) {
  engine_.addHook(Phase::Gui, [this] { beginPass(); });
}

Gui& Gui::current() {
  Gui& g = Engine::current().service<Gui>();
  g.sync();
  return g;
}

void Gui::sync() {
  // Made during a pass (first use): that pass starts now.
  if (passFrame_ != engine_.time().frameCount) beginPass();
}

void Gui::beginPass() {
  passFrame_ = engine_.time().frameCount;
  items_.clear();
  clickTaken_ = false;
  Input& in = engine_.input();
  // Kept across passes, because the release usually comes in a later frame than the press.
  if (in.pointerPressedThisFrame()) pressPosition_ = toGuiSpace(in.pointerPosition());
}

Vector2 Gui::toGuiSpace(Vector2 screen) const {
  float height = static_cast<float>(engine_.service<Device>().screenHeight());
  // With a height of 1080, a screen y of 1000 becomes 80.
  return {screen.x, height - screen.y};
}

bool Gui::clickedIn(const Rect& rect) {
  Input& in = engine_.input();
  if (clickTaken_ || !in.pointerReleasedThisFrame()) return false;
  if (!rect.contains(pressPosition_) || !rect.contains(toGuiSpace(in.pointerPosition())))
    return false;
  clickTaken_ = true;
  return true;
}

void Gui::label(const Rect& rect, std::string_view text) {
  Gui& g = current();
  g.items_.push_back({GuiItem::Kind::Label, rect, std::string(text), false});
}

bool Gui::button(const Rect& rect, std::string_view text) {
  Gui& g = current();
  bool clicked = g.clickedIn(rect);
  g.items_.push_back({GuiItem::Kind::Button, rect, std::string(text), clicked});
  return clicked;
}

const GuiItem* Gui::find(std::string_view text) const {
  for (const GuiItem& i : items_)
    if (i.text == text) return &i;
  return nullptr;
}

}  // namespace engine

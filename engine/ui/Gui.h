#pragma once
// Immediate-mode GUI, for Component::onGUI (step 8 of the frame, after rendering).
// Rectangles are in GUI space: screen pixels from the top-left corner, y down.
// Everything drawn in a pass is recorded; items() holds the record of the last pass.
//   Gui::label(rect, text)     draws a text
//   Gui::button(rect, text)    draws a button; true in the frame it is clicked
// A click is a touch pressed and released inside the rectangle, released this frame;
// of overlapping buttons only the first drawn reports it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Engine;

struct GuiItem {
  enum class Kind { Label, Button };
  Kind kind = Kind::Label;
  Rect rect;
  std::string text;
  bool clicked = false;  // buttons: reported as clicked
};

class Gui {
 public:
  explicit Gui(Engine& engine);

  static void label(const Rect& rect, std::string_view text);
  static bool button(const Rect& rect, std::string_view text);

  const std::vector<GuiItem>& items() const { return items_; }
  // The first recorded item with that text, or null.
  const GuiItem* find(std::string_view text) const;
  // Screen pixels (origin bottom-left) to GUI space.
  Vector2 toGuiSpace(Vector2 screen) const;

 private:
  static Gui& current();
  void beginPass();
  void sync();
  bool clickedIn(const Rect& rect);

  Engine& engine_;
  std::vector<GuiItem> items_;
  std::int64_t passFrame_ = -1;
  Vector2 pressPosition_{0.0f};  // GUI space
  bool clickTaken_ = false;
};

}  // namespace engine

#pragma once
// What a person sees on the screen, read in one look: the buttons they can press (on
// top at their centre, on the screen), the labels with text, the pictures that take no
// touch (a hint's hand), and the things the screen cameras draw (meshes) with their screen
// rectangles. Names are the objects' own, as the eye
// tells one thing from another; nothing here reads game state.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

struct Seen {
  enum class Kind { Button, Label, Picture, Thing };
  Kind kind = Kind::Thing;
  std::string name;   // the object's name
  std::string text;   // a button's or a label's text
  std::string owner;  // the nearest ancestor instantiated from a template, else empty
  std::string path;   // the names from the top object down to it, joined by '/'
  engine::Rect rect;  // screen pixels, origin bottom-left
  engine::Vector2 centre{0.0f};
  engine::Ref<engine::SceneObject> object;  // to follow it from one look to the next
};

class Screen {
 public:
  static Screen look(engine::Engine& engine);

  int width = 0, height = 0;
  std::vector<Seen> seen;

  // A pressable button by object name; null when none is up and on top.
  const Seen* button(std::string_view name) const;
  const Seen* buttonWithText(std::string_view text) const;
  // A visible label by object name, or one holding the text.
  const Seen* label(std::string_view name) const;
  const Seen* labelWithText(std::string_view text) const;
  // A shown picture that takes no touch, by object name.
  const Seen* picture(std::string_view name) const;
  // Drawn things whose name (or owner's template) starts with the prefix.
  std::vector<const Seen*> things(std::string_view prefix) const;
  const Seen* thing(std::string_view prefix) const;
  // Anything seen whose path holds the part ("/Lock", "PartList_Drag/").
  std::vector<const Seen*> under(std::string_view part, Seen::Kind kind) const;
  bool onScreen(engine::Vector2 p) const;
  // The buttons and labels as one short line, for a report.
  std::string describe() const;
};

}  // namespace app

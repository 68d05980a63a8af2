/*
 * Helpers that assemble UI objects in code: child() makes an object with a RectTransform, and the
 * others place it or add components, returning references for further setup.
 */
#include "engine/ui/Build.h"

namespace engine::build {

// The cast is not checked: the object must have been created with a RectTransform, as child()
// does.
RectTransform& rect(SceneObject& o) {
  return static_cast<RectTransform&>(o.transform());
}

SceneObject& child(const char* name, SceneObject& parent, Vector2 size) {
  auto& o = SceneObject::createWith<RectTransform>(name, &parent);
  rect(o).setSizeDelta(size);
  return o;
}

void stretch(SceneObject& o) {
  rect(o).setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect(o).setSizeDelta({0.0f, 0.0f});
  rect(o).setAnchoredPosition({0.0f, 0.0f});
}

void anchor(SceneObject& o, Vector2 corner, Vector2 offset) {
  rect(o).setAnchors(corner, corner);
  // The pivot sits on the same corner, so a zero offset lays the object's corner on the parent's
  // whatever its size.
  rect(o).setPivot(corner);
  rect(o).setAnchoredPosition(offset);
}

SceneObject& at(SceneObject& o, Vector2 anchoredPosition) {
  rect(o).setAnchoredPosition(anchoredPosition);
  return o;
}

SceneObject& panel(const char* name, SceneObject& parent) {
  auto& o = child(name, parent, {0.0f, 0.0f});
  stretch(o);
  // Panels start hidden; the caller activates them.
  o.setActive(false);
  return o;
}

Image& image(SceneObject& o, const Color& color) {
  auto& i = o.addComponent<Image>();
  i.color = color;
  return i;
}

Text& label(SceneObject& o, std::string text, int fontSize, TextAnchor alignment,
            const Color& color) {
  auto& t = o.addComponent<Text>();
  t.text = std::move(text);
  t.fontSize = fontSize;
  t.alignment = alignment;
  t.color = color;
  // Keeps a caption from taking the pointer in place of the button beneath it.
  t.raycastTarget = false;
  return t;
}

Button& button(SceneObject& o, const Color& color, std::function<void()> action, std::string text,
               int fontSize) {
  image(o, color);
  auto& b = o.addComponent<Button>();
  if (action) b.onClick.add(std::move(action));
  // An empty text creates no caption object at all.
  if (!text.empty()) {
    auto& caption = child("Text", o, {0.0f, 0.0f});
    stretch(caption);
    label(caption, std::move(text), fontSize);
  }
  return b;
}

}  // namespace engine::build

/*
 * Registers each graphic with the event system for its whole lifetime and supplies the defaults
 * that derived graphics build on: a cached rect transform, the material to draw with and a plain
 * coloured quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() {
  Engine::current().service<EventSystem>().add(*this);
}

Graphic::~Graphic() {
  // Either lookup may give null, and then there is no registry to leave.
  if (Engine* e = Engine::currentOrNull())
    if (EventSystem* events = e->findService<EventSystem>()) events->remove(*this);
}

RectTransform* Graphic::rectTransform() const {
  // An object keeps the transform it was made with.
  if (!rectKnown_) {
    rect_ = dynamic_cast<RectTransform*>(&transform());
    // Set even when the cast gives null, so a plain transform is also looked up only once.
    rectKnown_ = true;
  }
  return rect_;
}

Ref<Material> Graphic::materialForRendering() const {
  if (material) return material;
  return Engine::current().service<RenderSystem>().defaultMaterial("UI/Default");
}

Canvas* Graphic::canvas() const {
  return gameObject().getComponentInParent<Canvas>();
}

void Graphic::awake() {
  if (!rectTransform())
    console::warning(describe() + ": needs a RectTransform; it is never hit by the pointer");
}

void Graphic::drawOnCanvas(CanvasPainter& painter, const RectTransform& rt) const {
  const Rect r = rt.rect();
  painter.quad(r.position(), r.position() + r.size(), {}, color);
}

}  // namespace engine

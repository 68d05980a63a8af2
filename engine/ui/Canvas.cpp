#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Device.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Canvas* enabledCanvasAbove(const SceneObject& o) {
  for (SceneObject* p = o.parent(); p; p = p->parent())
    for (Canvas* c : p->getComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}
}  // namespace

Canvas::Canvas() {
  serial_ = Engine::current().service<EventSystem>().nextSerial();
}

RectTransform* Canvas::rectTransform() const {
  return dynamic_cast<RectTransform*>(&transform());
}

bool Canvas::isRootCanvas() const {
  return enabledCanvasAbove(gameObject()) == nullptr;
}

Canvas& Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  while (Canvas* above = enabledCanvasAbove(root->gameObject())) root = above;
  return *root;
}

float Canvas::scaleFactor() const {
  return rootCanvas().scaleFactor_;
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas& root = rootCanvas();
  CanvasScaler* s = root.getComponent<CanvasScaler>();
  return s && s->enabled() ? s->referencePixelsPerUnit : 100.0f;
}

std::optional<ScreenRay> Canvas::screenRay(Vector2 screen) const {
  const Canvas& root = rootCanvas();
  if (root.renderMode == RenderMode::WorldSpace) return std::nullopt;
  return ScreenRay{{screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f}, false};
}

void Canvas::applyScreen() {
  RectTransform* rt = rectTransform();
  if (!rt) {
    if (!warnedNoRect_)
      console::warning(describe() + ": needs a RectTransform; it is not laid over the screen");
    warnedNoRect_ = true;
    return;
  }
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  Device& device = Engine::current().service<Device>();
  Vector2 screen(static_cast<float>(device.screenWidth()),
                 static_cast<float>(device.screenHeight()));
  CanvasScaler* scaler = getComponent<CanvasScaler>();
  float s = scaler && scaler->enabled() ? scaler->scaleFactorFor(screen) : 1.0f;
  scaleFactor_ = s;
  rt->setPivot({0.5f, 0.5f});
  rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt->setSizeDelta(screen / s);
  // World placement: centred on the screen, one unit a pixel, whatever the parents do.
  rt->setRotation(identityRotation());
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : vec3::one;
  for (int i = 0; i < 3; ++i) rt->localScale[i] = parentScale[i] != 0 ? s / parentScale[i] : s;
  rt->setPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::onEnable() {
  Engine::current().service<EventSystem>().add(*this);
  applyScreen();
}

void Canvas::onDisable() {
  Engine::current().service<EventSystem>().remove(*this);
}

}  // namespace engine

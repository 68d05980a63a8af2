/*
 * Works out which canvas governs a nested one, ranks canvases, turns screen points into rays and
 * lays root screen-space canvases over the screen. Mode, camera and scale are read through
 * rootCanvas(), which climbs the parents at each call, so nothing needs refreshing when a canvas
 * above is switched on or off. applyScreen() stores the scale factor that scaleFactor() later
 * reports; until it has run on the root, that is 1.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The search starts at the parent, so canvases on the object itself are not found; disabled ones
// are passed over.
Canvas* enabledCanvasAbove(const SceneObject& o) {
  for (SceneObject* p = o.parent(); p; p = p->parent())
    for (Canvas* c : p->getComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}
}  // namespace

Canvas::Canvas() {
  serial_ = Engine::current().service<EventSystem>().nextSerial();
  Engine::current().service<CanvasRenderer>();  // canvases are drawn from now on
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
  // A scaler counts only on the root canvas's own object; one on a nested canvas has no effect
  // here.
  CanvasScaler* s = root.getComponent<CanvasScaler>();
  return s && s->enabled() ? s->referencePixelsPerUnit : 100.0f;
}

Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  switch (root.renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root.worldCamera.get();
    case RenderMode::WorldSpace:
      return root.worldCamera ? root.worldCamera.get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::drawnAsOverlay() const {
  const Canvas& root = rootCanvas();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ||
         (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

CanvasOrder Canvas::order() const {
  CanvasOrder o;
  o.overlay = drawnAsOverlay();
  o.sortingOrder = rootCanvas().sortingOrder;
  o.serial = serial_;
  if (!o.overlay) {
    const Camera* camera = eventCamera();
    const auto cameras = Engine::current().service<RenderSystem>().camerasInDrawingOrder();
    auto at = std::find(cameras.begin(), cameras.end(), camera);
    // The third camera in drawing order gives 2. A camera that is null or not in the list gives
    // -1, below the ranked ones.
    o.cameraRank = at == cameras.end() ? -1 : static_cast<int>(at - cameras.begin());
  }
  return o;
}

std::optional<ScreenRay> Canvas::screenRay(Vector2 screen) const {
  Camera* camera = eventCamera();
  if (!camera) {
    // A null camera has two meanings: in world space there is no ray, otherwise world units are
    // pixels and the ray runs straight along z from the point itself.
    if (rootCanvas().renderMode == RenderMode::WorldSpace) return std::nullopt;
    return ScreenRay{{screen.x, screen.y, 0.0f}, {0.0f, 0.0f, 1.0f}, false};
  }
  float near = camera->nearClipPlane;
  // Two points under the same pixel, one unit of depth apart, give the direction for perspective
  // and orthographic cameras alike.
  Vector3 from = camera->screenToWorldPoint({screen.x, screen.y, near});
  Vector3 to = camera->screenToWorldPoint({screen.x, screen.y, near + 1.0f});
  return ScreenRay{from, normalise(to - from), true};
}

void Canvas::applyScreen() {
  RectTransform* rt = rectTransform();
  if (!rt) {
    noRect_.warning(
        [&] { return describe() + ": needs a RectTransform; it is not laid over the screen"; });
    return;
  }
  if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
  Vector2 screen;
  if (camera) {
    screen = {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  } else {
    Device& device = Engine::current().service<Device>();
    screen = {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
  }
  CanvasScaler* scaler = getComponent<CanvasScaler>();
  float s = scaler && scaler->enabled() ? scaler->scaleFactorFor(screen) : 1.0f;
  scaleFactor_ = s;
  // With both anchors at one point the size delta is the whole size: a 1920 x 1080 screen at scale
  // 2 gives a 960 x 540 rectangle. The central pivot lets the position set below be the middle of
  // the screen or view.
  rt->setPivot({0.5f, 0.5f});
  rt->setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rt->setSizeDelta(screen / s);

  // World placement, whatever the parents do.
  Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  Quaternion rotation = identityRotation();
  float worldScale = s;  // a unit a pixel
  if (camera) {
    const Transform& eye = camera->transform();
    position = eye.position() + eye.forward() * planeDistance;
    rotation = eye.rotation();
    // With a 90 degree view at distance 100 the view is 200 units high; 1000 pixels at scale 2
    // give a rectangle 500 high and a world scale of 0.4, which fills those 200.
    float viewHeight = camera->orthographic
                           ? 2.0f * camera->orthographicSize
                           : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * kDeg2Rad);
    worldScale = viewHeight / screen.y * s;
  }
  rt->setRotation(rotation);
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : vec3::one;
  // Dividing by the parent's scale cancels it; an axis the parent scales to zero can't be
  // cancelled and takes the world scale undivided.
  for (int i = 0; i < 3; ++i)
    rt->localScale[i] = parentScale[i] != 0 ? worldScale / parentScale[i] : worldScale;
  rt->setPosition(position);
}

void Canvas::onEnable() {
  Engine::current().service<EventSystem>().add(*this);
  applyScreen();
}

void Canvas::onDisable() {
  Engine::current().service<EventSystem>().remove(*this);
}

}  // namespace engine

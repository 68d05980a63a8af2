/*
 * Draws canvases as a pass that RenderSystem calls with the screen buffer and a camera or null.
 * draw() picks and orders the root canvases for that call, then sends a Walk down each canvas's
 * object tree. The painter carries the inherited alpha and clip rectangle, which each object
 * narrows for its subtree and then puts back. The pass holds a pointer to this object, so it is
 * registered in the constructor and taken out in the destructor.
 */
#include "engine/ui/CanvasRenderer.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"

namespace engine {

namespace {

// Depth-first walk of one root canvas. Alpha and clip live in the painter, so visit() must restore
// both before returning or they would leak into the next sibling.
struct Walk {
  CanvasPainter& painter;
  const SceneObject& root;
  std::unordered_set<const SceneObject*> clips;  // scroll views' view objects

  void visit(const SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    if (&o != &root)
      for (Canvas* c : o.getComponents<Canvas>())
        if (!c->enabled()) return;
    const float alpha = painter.alpha;
    const PixelRect clip = painter.clip;
    for (CanvasGroup* g : o.getComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      const float a = std::clamp(g->alpha, 0.0f, 1.0f);
      // Groups compound: 0.5 inside 0.5 leaves 0.25, while a group that ignores its parents resets
      // the value to its own alpha.
      painter.alpha = g->ignoreParentGroups ? a : painter.alpha * a;
    }
    auto* rt = dynamic_cast<const RectTransform*>(&o.transform());
    // Narrowed before drawing, so the view object's own graphics are cut as well as its children.
    if (rt && clips.count(&o)) painter.clip = painter.clip.intersect(painter.screenBox(*rt));
    if (rt && painter.alpha > 0 && !painter.clip.empty() && painter.place(*rt)) draw(o, *rt);
    // Children are visited even when this object has no RectTransform or could not be placed.
    if (painter.alpha > 0 && !painter.clip.empty())
      for (const Transform* child : o.transform().children()) visit(child->gameObject());
    painter.alpha = alpha;
    painter.clip = clip;
  }

  void draw(const SceneObject& o, const RectTransform& rt) {
    std::vector<const Shadow*> effects;
    for (const Shadow* s : o.getComponents<Shadow>())
      if (s->enabled()) effects.push_back(s);
    for (const auto& c : o.components()) {
      auto* element = dynamic_cast<const CanvasElement*>(c.get());
      if (!element || !c->enabled()) continue;
      if (dynamic_cast<const Graphic*>(c.get())) {
        for (const Shadow* s : effects) {
          const Vector2 d = s->effectDistance;
          const bool outline = dynamic_cast<const Outline*>(s) != nullptr;
          const Vector2 offsets[4] = {d, {d.x, -d.y}, {-d.x, d.y}, -d};
          // A plain shadow uses only the first offset, an outline all four: a distance of (1, -1)
          // also gives (1, 1), (-1, -1) and (-1, 1).
          for (int i = 0; i < (outline ? 4 : 1); ++i) {
            painter.setEffect(offsets[i], s->effectColor, s->useGraphicAlpha);
            element->drawOnCanvas(painter, rt);
          }
          // The effect must be off before the graphic itself is drawn over its copies.
          painter.clearEffect();
        }
      }
      element->drawOnCanvas(painter, rt);
    }
  }
};

}  // namespace

CanvasRenderer::CanvasRenderer(Engine& engine) : engine_(engine) {
  engine_.service<RenderSystem>().setCanvasPass(
      [this](PixelBuffer& screen, const Camera* camera) { draw(screen, camera); });
}

CanvasRenderer::~CanvasRenderer() {
  if (auto* render = engine_.findService<RenderSystem>()) render->setCanvasPass({});
}

void CanvasRenderer::draw(PixelBuffer& screen, const Camera* camera) {
  if (screen.depth() != PixelDepth::Bits8) return;
  std::vector<std::pair<CanvasOrder, Canvas*>> roots;
  for (Canvas* c : engine_.service<EventSystem>().canvases()) {
    if (!c->isRootCanvas()) continue;
    const bool overlay = c->drawnAsOverlay();
    // With a camera, only the canvases seen through it pass; without one, only overlays do.
    if (camera ? overlay || c->eventCamera() != camera : !overlay) continue;
    roots.push_back({c->order(), c});
  }
  // Lowest order first, the reverse of EventSystem::canvases(), so later canvases paint over
  // earlier ones.
  std::sort(roots.begin(), roots.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  CameraView view;
  if (camera) view = camera->view();
  for (auto& [order, canvas] : roots) {
    canvas->applyScreen();
    CanvasPainter painter(screen, camera ? &view : nullptr);
    Walk walk{painter, canvas->gameObject(), {}};
    for (ScrollRect* s : canvas->gameObject().getComponentsInChildren<ScrollRect>())
      if (s->isActiveAndEnabled())
        if (RectTransform* v = s->viewRect()) walk.clips.insert(&v->gameObject());
    walk.visit(canvas->gameObject());
  }
}

}  // namespace engine

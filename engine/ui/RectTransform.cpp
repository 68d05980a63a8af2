/*
 * Computes a rectangle's size, pivot position and screen hits from its anchors, pivot and size
 * delta. Nothing is cached: rect() and anchorReference() are worked out through the parents at
 * each call, while the pivot's place is stored only as localPosition. Since that does not follow
 * the anchors by itself, the layout setters go through changeLayout(), which puts the anchored
 * positions back after the change. Screen queries get a ray from the canvas and intersect it with
 * the local plane z = 0.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Every rect transform at and below `root` through rect parents, in hierarchy order.
void collectRects(RectTransform& root, std::vector<RectTransform*>& out) {
  out.push_back(&root);
  for (Transform* c : root.children())
    if (auto* r = dynamic_cast<RectTransform*>(c)) collectRects(*r, out);
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
  return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::rect() const {
  Vector2 parentSize{0.0f};
  // Anchors at one point: the parent's size plays no part.
  if (anchorMin_ != anchorMax_)
    if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  // Example: parent width 400, anchors 0.25 to 0.75 and sizeDelta 20 give 400 * 0.5 + 20 = 220.
  // Without a rect parent the size is sizeDelta alone.
  Vector2 size = parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return Vector2{0.0f};
  Rect pr = p->rect();
  // With anchors 0.25 to 0.75 and pivot 0.5 this is 0.5, the middle of the parent. Adding the
  // parent rect's position gives a point in the parent's local space, the space localPosition is
  // in.
  Vector2 at = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return pr.position() + pr.size() * at;
}

Vector2 RectTransform::anchoredPosition() const {
  return Vector2(localPosition.x, localPosition.y) - anchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
  Vector2 local = anchorReference() + v;
  localPosition.x = local.x;
  localPosition.y = local.y;
}

// Children are anchored to this rectangle: whatever `change` does to it, every rect
// at and below keeps its anchored position (their local positions follow).
template <class F>
void RectTransform::changeLayout(F&& change) {
  std::vector<RectTransform*> rects;
  collectRects(*this, rects);
  std::vector<Vector2> kept;
  kept.reserve(rects.size());
  // Read before change(): anchored positions are derived from the current anchors, pivots and
  // sizes, so the old ones could not be worked out afterwards.
  for (RectTransform* r : rects) kept.push_back(r->anchoredPosition());
  change();
  for (std::size_t i = 0; i < rects.size(); ++i) rects[i]->setAnchoredPosition(kept[i]);
}

void RectTransform::setAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  changeLayout([&] { anchorMin_ = v; });
}

void RectTransform::setAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  changeLayout([&] { anchorMax_ = v; });
}

void RectTransform::setAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Both anchors change in one step, so the subtree is measured and restored once.
  changeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::setPivot(Vector2 v) {
  if (v == pivot_) return;
  changeLayout([&] { pivot_ = v; });
}

void RectTransform::setSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  changeLayout([&] { sizeDelta_ = v; });
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  Rect r = rect();
  return {transformPoint({r.xMin(), r.yMin(), 0.0f}), transformPoint({r.xMin(), r.yMax(), 0.0f}),
          transformPoint({r.xMax(), r.yMax(), 0.0f}), transformPoint({r.xMax(), r.yMin(), 0.0f})};
}

std::optional<Vector2> RectTransform::localPointOnPlane(const ScreenRay& ray) const {
  glm::mat4 toLocal = worldToLocal();
  glm::vec3 o = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  // w = 0 leaves the translation out, as a direction has no position.
  glm::vec3 d = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  if (std::abs(d.z) < 1e-12f) return std::nullopt;
  float t = -o.z / d.z;
  // A ray that is not from a camera may meet the plane at a negative t.
  if (ray.fromCamera && t < 0) return std::nullopt;
  glm::vec3 p = o + d * t;
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return Vector2(p.x, p.y);
}

std::optional<Vector2> RectTransform::screenPointToLocal(Vector2 screen) const {
  Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  std::optional<ScreenRay> ray = canvas->screenRay(screen);
  if (!ray) return std::nullopt;
  return localPointOnPlane(*ray);
}

std::optional<Vector2> RectTransform::screenPoint() const {
  Canvas* canvas = gameObject().getComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  const auto corners = worldCorners();
  // Opposite corners average to the centre even when the rectangle is rotated.
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  if (Camera* camera = canvas->eventCamera()) {
    const Vector3 screen = camera->worldToScreenPoint(centre);
    return Vector2(screen.x, screen.y);
  }
  if (canvas->rootCanvas().renderMode == RenderMode::WorldSpace) return std::nullopt;
  return Vector2(centre.x, centre.y);  // an overlay's world unit is a screen pixel
}

bool RectTransform::containsScreenPoint(Vector2 screen) const {
  std::optional<Vector2> p = screenPointToLocal(screen);
  // Both the point and rect() are in local space, so a rotated rectangle needs no special case.
  return p && rect().contains(*p);
}

}  // namespace engine
